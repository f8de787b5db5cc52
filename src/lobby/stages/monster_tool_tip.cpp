/*
 * Supplies what an enemy's card needs from the row that SetInfo stored: its template, its place
 * beside the icon and its texts.
 */
#include "lobby/stages/monster_tool_tip.hpp"

#include "base/format.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/unit_rows.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"

// Only the row's address is kept, so the row must outlive this component.
void MonsterToolTip::SetInfo(const MonsterAttribute& row, int monsterLevel) {
  monsterAttribute = &row;
  level = monsterLevel;
}

Template MonsterToolTip::CardTemplate() const { return GlobalPropertie::instance->monsterToolTip; }

// Towards the middle of the screen, where there is room.
Vec2 MonsterToolTip::CardOffset(Vec2 icon) const {
  // An icon at (-300, 200) gets the signs (1, -1); a coordinate of 0 counts as positive.
  return cardDistance * Vec2(icon.x < 0 ? 1 : -1, icon.y < 0 ? 1 : -1);
}

void MonsterToolTip::Fill(Node& card) const {
  if (!monsterAttribute) return;
  const MonsterAttribute& row = *monsterAttribute;
  Write(card, "MonsterName", Localization("Hero/" + row.name));
  Write(card, "MonsterClass", GlobalMethod::ClassToString(row.classType));
  // This label carries the element, in the element's colour.
  Write(card, "MonsterLevel",
        Format("<color={0}>{1}</color> <color={2}>{3}</color>\n", "#595045", Localization("Basic /Element"),
               GlobalMethod::GetRuneColor(row.runeType), Localization("Basic/" + EnumName(row.runeType))));
}
