/*
 * Combines a player's item or rune record with its table row to give the pictures and texts that
 * the windows show. FaceOf gathers icon, frame and mark into a Face, which Draw then puts into the
 * caller's widgets. The text functions and StatsOf return plain values, so the caller decides
 * where they go. Nothing is kept between calls.
 */
#include "heroes/inventory/faces.hpp"

#include "base/numbers.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"

using namespace Definition;

void Face::Draw(Image& iconImage, Image& frameImage, Label& markLabel) const {
  iconImage.SetSprite(icon);
  frameImage.SetSprite(frame);
  markLabel.SetText(mark);
}

Face FaceOf(const MsgStruct::ItemInfo& item) {
  const ItemAttribute& row = GlobalData::instance->ItemAttributeMap(item.iD);
  Face face{.icon = AssetBundleLoader::LoadSprite(row.iconName), .frame = GlobalMethod::ItemGradeSprite(row.itemGrade)};
  // Stackable things show their count, equipment its enchant level. Equipment at level 3 is marked
  // \"+3\", and at level 0 the mark stays empty.
  if (row.itemType != ItemType::Equipment) {
    face.mark = std::to_string(item.count);
  } else if (item.enchantLv > 0) {
    face.mark = Format("+{0}", item.enchantLv);
  }
  return face;
}

Face FaceOf(const MsgStruct::RuneInfo& rune) {
  const RuneAttribute* row = GlobalData::instance->RuneAttributeMap(rune.runeID);
  // Without a row the icon is an empty sprite and the frame is the one named after RuneType::None.
  return {.icon = row ? AssetBundleLoader::LoadSprite(row->iconName) : Sprite(),
          .frame = {"UI/UIMain/RuneBoxBg" + EnumName(row ? row->runeType : RuneType::None)},
          .mark = Format("Lv {0}", rune.lv)};
}

std::string ItemName(int itemID) {
  return Localization(Format("Item/{0}Name", GlobalData::instance->ItemAttributeMap(itemID).id));
}

std::string RuneName(const RuneAttribute& row) {
  return GlobalMethod::StatString(row.valueType) + " " + Localization("Basic/Rune");
}

std::string BonusText(Stat stat, float value) {
  return Format("{0} +{1}", GlobalMethod::StatString(stat), GlobalMethod::StatValueByType(stat, value));
}

std::string RuneBonusText(const RuneAttribute& row, int lv) {
  // The bonus grows in proportion to the level: a base value of 2.5 gives 10 at level 4.
  return BonusText(row.valueType, row.baseValue * static_cast<float>(lv));
}

std::vector<ItemStat> StatsOf(const ItemAttribute& row, const MsgStruct::ItemInfo& item) {
  std::vector<ItemStat> stats;
  const auto collect = [&](const auto& types, const auto& values) {
    // Types and values are parallel lists, and reading stops at the end of the shorter one. With
    // types A, None, B and values 5, 0, 7 the result is A 5 and B 7; if the third value were
    // missing, only A 5 would remain.
    for (int index = 0; HasIndex(types, index) && HasIndex(values, index); ++index) {
      if (types[index] != Stat::None) stats.push_back({types[index], values[index]});
    }
  };
  collect(row.valueTypes, row.values);
  collect(item.addStatTypes, item.addStatValues);
  return stats;
}
