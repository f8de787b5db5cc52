// How items and runes are pictured and described, wherever the hero and item windows show one.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.hpp"
#include "wire/records/heroes.hpp"

class Image;
class Label;
struct ItemAttribute;
struct RuneAttribute;

struct Face {
  void Draw(Image& iconImage, Image& frameImage, Label& markLabel) const;

  Sprite icon;
  Sprite frame;
  std::string mark;  // an enchant level, a count or a rune's level
};

Face FaceOf(const MsgStruct::ItemInfo& item);
// A rune without a row has no icon.
Face FaceOf(const MsgStruct::RuneInfo& rune);

std::string ItemName(int itemID);
std::string RuneName(const RuneAttribute& row);
// Such as "Physical Attack +12".
std::string BonusText(Definition::Stat stat, float value);
std::string RuneBonusText(const RuneAttribute& row, int lv);

struct ItemStat {
  Definition::Stat stat;
  float value;  // before enchanting
};
// Those of its row, then those that enchanting has brought.
std::vector<ItemStat> StatsOf(const ItemAttribute& row, const MsgStruct::ItemInfo& item);
