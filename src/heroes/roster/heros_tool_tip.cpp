/*
 * Fills the held card with up to MAX_HERO_DEPLOY_COUNT heroes, in the order of the map given to
 * SetInfo.
 */
#include "heroes/roster/heros_tool_tip.hpp"

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "heroes/window_parts.hpp"

Template HerosToolTip::CardTemplate() const { return GlobalPropertie::instance->herosToolTip; }

// The offset is the same for every icon, so the argument is ignored.
Vec2 HerosToolTip::CardOffset(Vec2) const {
  constexpr float below = 45;
  return {0, -below};
}

void HerosToolTip::Fill(Node& card) const {
  const std::vector<MsgStruct::HeroInfo> heroes = ValuesOf(heroInfoMap);
  for (int index = 0; index < Definition::MAX_HERO_DEPLOY_COUNT; ++index) {
    // The slots are numbered from 1 in the layout: index 0 goes to HeroIcon1.
    const Ref<Node> slot = card.Find(Format("ItemListTr/HeroIcon{0}", index + 1));
    slot->SetShown(HasIndex(heroes, index));
    // Slots past the last hero have just been hidden and have no record to read.
    if (!HasIndex(heroes, index)) continue;
    const MsgStruct::HeroInfo& hero = heroes[index];
    slot->Find<Image>("Icon")->SetSprite(
        HeroPortrait(GlobalData::instance->MonsterAttributeMap(hero.iD), hero.enchantLv));
    slot->Find<Label>("Level")->SetText(std::to_string(hero.lv));
  }
}
