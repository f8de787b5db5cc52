/*
 * Shows one skill of a hero and asks the server to raise its level. Init copies what it needs from
 * the hero's record and ends in ShowLevel, which decides whether the price and the button appear.
 * MessageUpgrade checks against those copies, so Init must run again after each upgrade.
 */
#include "heroes/detail/hero_info_window_skill.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "heroes/holdings.hpp"
#include "heroes/window_parts.hpp"
#include "net/requests/heroes.hpp"
#include "net/server_message.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/looks.hpp"

using Definition::MAX_HERO_SKILL_LEVEL;

void HeroInfoWindowSkill::Init(const MsgStruct::HeroInfo& heroInfo, int index) {
  heroUID = heroInfo.uID;
  skillIndex = index;
  skillLevel = InSlot(heroInfo.skillLevels, skillIndex);
  upgradePrice = Rules::SkillUpgradePrice(*GlobalData::instance, skillLevel);

  const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(heroInfo.iD);
  // The row's lists count from 0 and the names from 1: index 1 reads attackIcons.at(1) and asks
  // for "Attack2Name".
  skillName->SetText(Localization(Format("Hero/{0}Attack{1}Name", row.name, skillIndex + 1)));
  damageType->SetText(Localization("Basic/" + EnumName(row.attackDamageTypes.at(skillIndex))));
  skillIcon->SetSprite(AssetBundleLoader::LoadSprite(row.attackIcons.at(skillIndex)));
  skillExplainText->SetText(GlobalMethod::ToSkillExplaine(row, skillIndex, heroInfo.lv, heroUID, true));
  skillExplain->Hide();
  ShowLevel();
}

void HeroInfoWindowSkill::ShowLevel() {
  const bool canGrow = skillLevel < MAX_HERO_SKILL_LEVEL;
  skillLevelText->SetText(Format(canGrow ? "Lv {0}" : "Lv {0}(Max)", skillLevel));
  upgradePriceText->SetText(canGrow ? std::to_string(upgradePrice) : "");
  goldIcon->SetShown(canGrow);
  btnUpgrade->SetShown(canGrow);
  GlobalMethod::EnableButton(*btnUpgrade, true, true);
}

void HeroInfoWindowSkill::MessageUpgrade() {
  if (GlobalMethod::Gold() < upgradePrice) return NotifyTerm("ConfirmBox/골드_부족");
  if (skillLevel >= MAX_HERO_SKILL_LEVEL) return NotifyTerm("ConfirmBox/최대_레벨입니다");
  // The hero's level is looked up anew, as it may have risen since Init. At hero level 5 a skill
  // of level 4 may grow, one of level 5 may not.
  if (skillLevel >= ServerMessage::HeroInfoMap(heroUID).lv) {
    return NotifyTerm("ConfirmBox/스킬레벨은_영웅의레벨을_넘어갈수없습니다");
  }
  // Off before the request goes out, so a second press cannot send another; ShowLevel turns it on
  // again.
  GlobalMethod::EnableButton(*btnUpgrade, false, true);
  ServerMessage::HeroSKillUpgrade(heroUID, skillIndex);
  Instantiate(upgradEffect, *btnUpgrade);
}
