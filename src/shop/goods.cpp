/*
 * Works out the texts, key prices and odds that the shop windows show, from the content tables and
 * the player's item counts, and keeps no state of its own. The longest path is HeroChances: LotsOf
 * gathers the weighted items of a box, their weights are summed, and HeroOf picks out those that
 * stand for a hero.
 */
#include "shop/goods.hpp"

#include "base/numbers.hpp"
#include "content/tables/global_data.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/text/localization.hpp"

namespace Goods {
namespace {

using Definition::ItemType;

struct Lot {
  int itemID;
  float weight;
};

// A box without a group of its own draws from all soul stones.
std::vector<Lot> LotsOf(const GlobalData& data, const LuckyBoxAttribute& box) {
  std::vector<Lot> lots;
  if (box.rewardGroupID == 0) {
    for (const ItemAttribute& item : data.itemAttributes) {
      const bool canDrop = item.itemType == ItemType::SoulStone && item.dropCrystalRate != 0;
      if (canDrop) lots.push_back({item.id, item.dropCrystalRate});
    }
  } else if (const ItemGroupAttribute* group = data.ItemGroupAttributeMap(box.rewardGroupID)) {
    for (int place = 0; place < ItemGroupAttribute::placeCount; ++place) {
      // A place with item id 0 is empty and is left out. A group id that the table lacks gives no
      // lots at all.
      if (group->itemIDList[place] != 0) lots.push_back({group->itemIDList[place], group->itemRatioList[place]});
    }
  }
  return lots;
}

}  // namespace

std::string ItemName(int itemID) { return Localization(Format("Item/{0}Name", itemID)); }

std::string BoxText(const LuckyBoxAttribute& box, std::string_view kind) {
  return Localization(Format("Etc/LuckyBox_{0}{1}", box.id, kind));
}

std::optional<PriceTag> KeysTo(const LuckyBoxAttribute& box) {
  const int keys = GlobalMethod::GetItemCount(box.keyID);
  if (keys < 1) return std::nullopt;
  // The small form of "ItemIconKey1" is "IconKey1".
  constexpr size_t prefixLength = std::string_view("Item").size();
  const std::string& iconName = GlobalData::instance->ItemAttributeMap(box.keyID).iconName;
  // The min keeps substr within range for a name shorter than the prefix, which then leaves only
  // the folder.
  return PriceTag{{"UI/UIMain/" + iconName.substr(std::min(prefixLength, iconName.size()))}, keys};
}

const MonsterAttribute* HeroOf(const GlobalData& data, const ItemAttribute& item) {
  // For a soul stone the first value is the key of its hero, stored as a number with a fraction
  // and therefore truncated.
  return item.itemType == ItemType::SoulStone ? ValueOr(data.monsterAttributeMap, Truncate(item.values[0])) : nullptr;
}

std::vector<HeroChance> HeroChances(const GlobalData& data, const LuckyBoxAttribute& box) {
  const std::vector<Lot> lots = LotsOf(data, box);
  float total = 0;
  // The total includes lots that lead to no hero. With weights 1 for a hero and 3 for something
  // else, the hero gets 1 / 4 * 100 = 25 percent.
  for (const Lot& lot : lots) total += lot.weight;
  // Covers a box without lots or weights, and keeps the division below from having a zero divisor.
  if (total <= 0) return {};

  std::vector<HeroChance> chances;
  for (const Lot& lot : lots) {
    const ItemAttribute* item = ValueOr(data.itemAttributeMap, lot.itemID);
    const MonsterAttribute* hero = item ? HeroOf(data, *item) : nullptr;
    if (hero) chances.push_back({hero, lot.weight / total * 100});
  }
  return chances;
}

int SoulStonesForAHero() { return GlobalData::instance->ConfigAttributeMapToInt("soulStoneToGetHero", 0); }

float Progress(int have, int goal) {
  // The casts avoid integer division: 15 of 60 gives 0.25, while 80 of 60 is held at 1.
  return goal > 0 ? std::clamp(static_cast<float>(have) / static_cast<float>(goal), 0.f, 1.f) : 0;
}

}  // namespace Goods
