// Opening and scrolling an inventory that is full of equipment.
#include <benchmark/benchmark.h>

#include "app/components.hpp"
#include "content/tables/global_data.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "heroes/inventory/inventory_window.hpp"
#include "net/server_message.hpp"
#include "ui/text/language.hpp"

namespace {

constexpr int firstSwordID = 21101;
constexpr int grades = 5;

struct FullInventory {
  FullInventory() {
    RegisterGameComponents();
    auto library = std::make_shared<AssetLibrary>();
    library->AddFolder("assets");
    Assets::Mount(library);
    GlobalData::Create(TablesInFolder("assets/tables"));
    MyLanguageSource::Create();
    Instantiate(Template{"GlobalMethod"});
    Instantiate(Template{"ServerMessage"});

    for (int uid = 1; uid <= Definition::ITEM_MAX_OWN_COUNT; ++uid) {
      MsgStruct::ItemInfo item(firstSwordID + uid % grades, 1);
      item.uID = uid;
      item.enchantLv = uid % Definition::MAX_ENCHANT_LEVEL;
      ServerMessage::StoreItem(item);
    }
    Instantiate(Template{"InventoryWindow"}, Node::Create("Hud")->Add<Canvas>()->node());
  }

  void Open() {
    InventoryWindow::instance->ShowViewMode();
    world.Step();
  }

  World world;
};

// Each opening also throws away the rows of the last.
void OpenInventory(benchmark::State& state) {
  FullInventory inventory;
  for (auto _ : state) inventory.Open();
}
BENCHMARK(OpenInventory)->Unit(benchmark::kMillisecond);

void ScrollInventory(benchmark::State& state) {
  constexpr int framesToTheEnd = 200;
  FullInventory inventory;
  inventory.Open();
  const Ref<ScrollView> list = InventoryWindow::instance->node().GetBelow<ScrollView>();
  for (int frame = 0; auto _ : state) {
    list->SetNormalizedPosition(Vertical, 1 - static_cast<float>(frame++ % framesToTheEnd) / framesToTheEnd);
    inventory.world.Step();
  }
}
BENCHMARK(ScrollInventory)->Unit(benchmark::kMillisecond);

}  // namespace
