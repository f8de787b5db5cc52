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

void AddCrowd() {
  RegisterEngineComponents();
  const auto content = std::make_shared<AssetLibrary>();
  content->AddFolder("assets/parts");
  content->AddXml(crowd, "crowd.xml");
  Assets::Mount(content);
  Instantiate(Template{"Crowd"});
}

void AnimateCrowd(benchmark::State& state) {
  World world;
  AddCrowd();
  for (auto _ : state) world.Step();
}
BENCHMARK(AnimateCrowd)->Unit(benchmark::kMicrosecond);

void DrawCrowd(benchmark::State& state) {
  World world;
  AddCrowd();
  Display display({.offscreen = true});
  display.Draw();
  for (auto _ : state) {
    world.Step();
    display.Draw();
  }
  state.counters["draw calls"] = display.DrawCalls();
}
BENCHMARK(DrawCrowd)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3);

}  // namespace
