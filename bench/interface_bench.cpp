// Opening and scrolling a themed list of a thousand rows.
#include <benchmark/benchmark.h>

#include "engine/assets/asset_library.hpp"
#include "engine/components.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/scroll_view.hpp"

namespace {

// Times two uses of the ThemeGallery list: building it anew in each iteration, and turning the
// wheel over one built beforehand. Both need a live World and a mounted theme before OpenLongList,
// which instantiates the template and steps the current world.
constexpr int rowCount = 1000;

void MountTheme() {
  RegisterEngineComponents();
  auto library = std::make_shared<AssetLibrary>();
  library->AddFolder("assets/theme");
  Assets::Mount(library);
}

Ref<ScrollView> OpenLongList() {
  const Ref<Node> list = Instantiate(Template{"ThemeGallery"})->Find("List");
  const Ref<Node> rows = list->Find("Content");
  // Content must already hold a row, which serves as the pattern for the copies.
  const Ref<Node> row = rows->Children().front();
  for (int i = 0; i < rowCount; ++i) row->Copy(rows);
  World::Current().Step();
  return list->Get<ScrollView>();
}

void OpenList(benchmark::State& state) {
  World world;
  MountTheme();
  for (auto _ : state) {
    const Ref<ScrollView> list = OpenLongList();
    // The pattern row stays beside its 1000 copies, so a full list has at least 1001 children.
    if (std::ssize(list->content->node().Children()) <= rowCount) return state.SkipWithError("the list is short");
    // Removes the whole gallery, so that lists don't pile up; this teardown is timed too.
    list->node().root()->Destroy();
    world.Step();
  }
}
BENCHMARK(OpenList)->Unit(benchmark::kMillisecond);

void ScrollList(benchmark::State& state) {
  World world;
  MountTheme();
  const Ref<ScrollView> list = OpenLongList();
  const float top = list->normalizedPosition().y;
  bool hasMoved = false;
  for (float notches = -1; auto _ : state) {
    // Sends -1, 1, -1 and so on, so the list doesn't run to one end and stay there.
    list->OnWheel(std::exchange(notches, -notches));
    world.Step();
    hasMoved = hasMoved || list->normalizedPosition().y != top;
  }
  if (!hasMoved) state.SkipWithError("the list did not scroll");
}
BENCHMARK(ScrollList)->Unit(benchmark::kMillisecond);

}  // namespace
