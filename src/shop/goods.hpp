// What the shops' windows say about their goods: names, prices and the chances of a box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"

class GlobalData;
struct ItemAttribute;
struct LuckyBoxAttribute;
struct MonsterAttribute;

namespace Goods {

// A currency's icon and an amount of it.
struct PriceTag {
  Sprite icon;
  int64_t amount = 0;
};

struct HeroChance {
  const MonsterAttribute* hero;
  float percent;
};

std::string ItemName(int itemID);
// The box's "Name" or "Explain".
std::string BoxText(const LuckyBoxAttribute& box, std::string_view kind);

// The player's keys to the box, which stand in place of its price. Nothing without one.
std::optional<PriceTag> KeysTo(const LuckyBoxAttribute& box);

// Null for an item that is no hero's soul stone.
const MonsterAttribute* HeroOf(const GlobalData& data, const ItemAttribute& item);
// What else the box may hold makes up the rest of 100 percent.
std::vector<HeroChance> HeroChances(const GlobalData& data, const LuckyBoxAttribute& box);
int SoulStonesForAHero();

// The fill of a bar, which stays empty when there is no goal.
float Progress(int have, int goal);

}  // namespace Goods
