/*
 * Remembers an item or a rune and writes its name, class or element, and stats into the card that
 * HeldCard opens. The setters store the record with its table row and set itemType, and Fill later
 * uses that type to choose which pair to read. A setter therefore has to run before the card has
 * anything to show.
 */
#include "ui/widgets/item_tool_tip.hpp"

#include "base/format.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"

using Definition::ItemType;
using Definition::Stat;

namespace {

std::string Line(const std::string& caption, const std::string& value) {
  return Format("<color=#595045>{0}</color> <color=#948574>{1}</color>\n", caption, value);
}

// Types and values are parallel, so the shorter span limits the loop. Unused places hold
// Stat::None and get no line.
std::string StatLines(std::span<const Stat> types, std::span<const float> values) {
  std::string lines;
  for (size_t i = 0; i < std::min(types.size(), values.size()); ++i) {
    if (types[i] == Stat::None) continue;
    lines += Line(GlobalMethod::StatString(types[i]), GlobalMethod::StatValueByType(types[i], values[i]));
  }
  return lines;
}

}  // namespace

void ItemToolTip::SetItemInfo(const MsgStruct::ItemInfo& item) {
  itemInfo = item;
  itemAttribute = &GlobalData::instance->ItemAttributeMap(item.iD);
  itemType = ItemType::Item;
}

// With only a table row to go by, the item record is built from its id. The row itself is kept by
// address and must outlive the tool tip.
void ItemToolTip::SetItemInfo(const ItemAttribute& row) {
  itemInfo = MsgStruct::ItemInfo(row.id, 1);
  itemAttribute = &row;
  itemType = ItemType::Item;
}

void ItemToolTip::SetRuneInfo(const MsgStruct::RuneInfo& rune) {
  runeInfo = rune;
  runeAttribute = GlobalData::instance->RuneAttributeMap(rune.runeID);
  // An unknown rune sets the type to None, so Fill returns before ShowRuneInfo could follow the
  // null row.
  itemType = runeAttribute ? ItemType::Rune : ItemType::None;
}

void ItemToolTip::SetRuneInfo(const RuneAttribute& row) {
  runeInfo = MsgStruct::RuneInfo(row.id);
  runeAttribute = &row;
  itemType = ItemType::Rune;
}

// Needs an item to be set first, as the row is used unchecked.
void ItemToolTip::ShowItemInfo(std::string& itemName, std::string& equipClass, std::string& statInfo) const {
  const ItemAttribute& row = *itemAttribute;
  itemName = Localization(Format("Item/{0}Name", row.id));
  equipClass = GlobalMethod::ClassToString(row.equipClass);
  // The row's own stats come first, then those added to this particular item, the level limit and
  // the explanation. Each part ends its own line.
  statInfo = StatLines(row.valueTypes, row.values) + StatLines(itemInfo.addStatTypes, itemInfo.addStatValues) +
             Line(Localization("Basic/LimitLevel"), std::to_string(row.limitLv)) +
             Format("<color=#948574>{0}</color>\n", Localization(Format("Item/{0}Explain", row.id)));
}

void ItemToolTip::ShowRuneInfo(std::string& itemName, std::string& equipClass, std::string& statInfo) const {
  const RuneAttribute& row = *runeAttribute;
  const std::string stat = GlobalMethod::StatString(row.valueType);
  const std::string element = Localization("Basic/" + EnumName(row.runeType)) + " " + Localization("Basic/Element");
  itemName = stat + " " + Localization("Basic/Rune");
  equipClass = Format("<color={0}>{1}</color>", GlobalMethod::GetRuneColor(row.runeType), element);
  // The value grows in proportion to the level: a Speed rune with base value 2.5 at level 4 shows
  // "+10.00".
  statInfo =
      stat + " +" + GlobalMethod::StatValueByType(row.valueType, row.baseValue * static_cast<float>(runeInfo.lv));
}

Template ItemToolTip::CardTemplate() const { return GlobalPropertie::instance->itemToolTip; }

void ItemToolTip::Fill(Node& card) const {
  // Until something valid is set, the card keeps the texts it already has.
  if (itemType == ItemType::None) return;
  std::string name, classLine, stats;
  if (itemType == ItemType::Rune) {
    ShowRuneInfo(name, classLine, stats);
  } else {
    ShowItemInfo(name, classLine, stats);
  }
  Write(card, "ItemName", name);
  Write(card, "EquipClass", classLine);
  Write(card, "StatInfo", stats);
}
