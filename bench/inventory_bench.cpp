// Opening and scrolling an inventory that is full of equipment.
#include <benchmark/benchmark.h>

#include "bench/game_set_up.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "heroes/inventory/inventory_window.hpp"
#include "net/server_message.hpp"

namespace {

constexpr int firstSwordID = 21101;
constexpr int grades = 5;

struct FullInventory : GameSetUp {
  FullInventory() {
    for (int uid = 1; uid <= Definition::ITEM_MAX_OWN_COUNT; ++uid) {
      MsgStruct::ItemInfo item(firstSwordID + uid % grades, 1);
      item.uID = uid;
      item.enchantLv = uid % Definition::MAX_ENCHANT_LEVEL;
      ServerMessage::StoreItem(item);
    }
    Instantiate(Template{"InventoryWindow"}, Node::Create("Hud")->Add<Canvas>()->node());
  }

  // Fails the benchmark when the bag shows no rows.
  void Open(benchmark::State& state) {
    InventoryWindow::instance->ShowViewMode();
    world.Step();
    if (InventoryWindow::instance->ItemBoxList.Count() == 0) state.SkipWithError("the bag showed nothing");
  }
};

// Each opening also throws away the rows of the last.
void OpenInventory(benchmark::State& state) {
  FullInventory inventory;
  for (auto _ : state) inventory.Open(state);
}
BENCHMARK(OpenInventory)->Unit(benchmark::kMillisecond);

void ScrollInventory(benchmark::State& state) {
  constexpr int framesToTheEnd = 200;
  FullInventory inventory;
  inventory.Open(state);
  const Ref<ScrollView> list = InventoryWindow::instance->node().GetBelow<ScrollView>();
  // Each frame the list stands where it was sent: a list too short to scroll would stand at its top.
  bool isWhereSent = true;
  for (int frame = 0; auto _ : state) {
    const float sent = 1 - static_cast<float>(frame++ % framesToTheEnd) / framesToTheEnd;
    list->SetNormalizedPosition(Vertical, sent);
    inventory.world.Step();
    isWhereSent = isWhereSent && std::abs(list->normalizedPosition().y - sent) < 1e-3f;
  }
  if (!isWhereSent) state.SkipWithError("the bag did not scroll as far as it was sent");
}
BENCHMARK(ScrollInventory)->Unit(benchmark::kMillisecond);

}  // namespace
