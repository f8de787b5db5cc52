// A battle of forty figures in the forest, with and without a display. Run it from the repository's root.
#include <benchmark/benchmark.h>

#include "engine/assets/asset_library.hpp"
#include "engine/components.hpp"
#include "engine/platform/display.hpp"
#include "engine/scene/world.hpp"

namespace {

constexpr std::string_view crowd = R"(<library><template name="Crowd">
  <node pos="0 75 -98" rot="37.43 0 0"><Camera fieldOfView="5"/></node>
  <forest-air/><forest-stretch/>
  <repeat count="10">
    <node pos="${i * 1.7 - 8} 0 0">
      <humanoid pos="0 0 -3" rot="0 100 0" hair="spiky" armour="$steel" cape="red"><sword/><kite-shield/><blob-shadow/></humanoid>
      <humanoid pos="0 0 -1" rot="0 200 0" face="fierce" ears="huge" hair="mohawk"><club/><blob-shadow/></humanoid>
      <humanoid pos="0 0 1" rot="0 -90 0" face="kind" hair="long" robe="blue"><wizard-hat/><staff/><blob-shadow/></humanoid>
      <beast pos="0 0 3" rot="0 -120 0"><blob-shadow/></beast>
    </node>
  </repeat>
</template></library>)";

constexpr int figureGroups = 10;

// Fails the benchmark when the crowd is not all there: a camera, the air, the ground and ten groups of four.
void AddCrowd(benchmark::State& state) {
  RegisterEngineComponents();
  const auto content = std::make_shared<AssetLibrary>();
  content->AddFolder("assets/parts");
  content->AddXml(crowd, "crowd.xml");
  Assets::Mount(content);
  const std::vector<Ref<Node>> parts = Instantiate(Template{"Crowd"})->Children();
  const auto isGroup = [](const Ref<Node>& part) { return part->Children().size() == 4; };
  if (std::ranges::count_if(parts, isGroup) != figureGroups) state.SkipWithError("the crowd is not all there");
}

void AnimateCrowd(benchmark::State& state) {
  World world;
  AddCrowd(state);
  for (auto _ : state) world.Step();
}
BENCHMARK(AnimateCrowd)->Unit(benchmark::kMicrosecond);

void DrawCrowd(benchmark::State& state) {
  World world;
  AddCrowd(state);
  Display display({.offscreen = true});
  display.Draw();
  for (auto _ : state) {
    world.Step();
    display.Draw();
  }
  state.counters["draw calls"] = display.DrawCalls();
  if (display.DrawCalls() == 0) state.SkipWithError("nothing was drawn");
}
BENCHMARK(DrawCrowd)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3);

}  // namespace
