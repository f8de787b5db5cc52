/*
 * Shows one skill slot of the steered hero: its icon, cool-down, cost and explanation. Refresh
 * binds the button to the selected hero and has to run again whenever the selection changes. For
 * an active skill it restarts the routine that draws the cool-down frame by frame, and a passive
 * or empty slot stops that routine. The explanation is separate: it slides up and then pauses the
 * battle.
 */
#include "battle/stage/buttons/btn_skill.hpp"

#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/hud_looks.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"
#include "content/tables/unit_rows.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"

void BtnSkill::OnAttach() {
  coolTimeImg->SetEnabled(false);
  timeText->SetEnabled(false);
  for (const Ref<Node>& mark : {Ref<Node>(notUseIcon), {continueSkillGo}, {passiveSkillGo}, {skillExplaneGo}})
    mark->Hide();
}

// Null when no hero is bound yet or the hero has nothing in this slot; the methods below rely on
// that to do nothing.
const AttackCase* BtnSkill::Case() const {
  return monsterAttack ? monsterAttack->Case(AttackIndex{skillNum}).get() : nullptr;
}

void BtnSkill::Refresh() {
  const Ref<MonsterFSM> hero = ControlManager::SelectedHero();
  // Without a selected hero the button keeps showing the last one.
  if (!hero) return;
  monsterFSM = hero;
  monsterAttack = hero->monsterAttack;
  const AttackCase* skill = Case();
  if (!skill) {
    skillIcon->SetSprite({});
    return SetDisableState();
  }

  const bool isPassive = skill->skillUseKind == SkillUseKind::Passive;
  passiveSkillGo->SetShown(isPassive);
  skillUsingEffect->SetShown(isPassive);
  if (isPassive) {
    // The last hero's cool-down may still be showing.
    coolTimeDisplay.Stop();
    ResetSkillState();
    return passiveSkillIcon->SetSprite(AttackIconOf(*hero, skillNum));
  }

  SetNotUseIcon(!hero->IsUsableSkill());
  selectBg->Hide();
  continueSkillGo->Hide();
  // The follow-up counts as used only while the hero is still performing it.
  if (hero->onAttackIndex != skill->continueSkillIndex) isUsedContinueSkill = false;
  skillIcon->SetSprite(AttackIconOf(*hero, skillNum));
  if (skill->continueSkillIndex != AttackIndex::None) {
    continueSkillIcon->SetSprite(AttackIconOf(*hero, SlotOf(skill->continueSkillIndex)));
  }
  // Started even when nothing is cooling down: the loop is then skipped and ResetSkillState clears
  // the display.
  Restart(coolTimeDisplay, CoolTimeCo());
  CheckEnableBySp();
}

Routine BtnSkill::CoolTimeCo() {
  int remaining = monsterAttack->RemainAttackCoolTime(skillNum);
  timeText->SetEnabled(true);
  coolTimeImg->SetEnabled(true);
  // Case() is asked again each frame, because the skill may vanish while the routine sleeps.
  while (remaining > 0 && Case()) {
    coolTimeImg->fillAmount = 1 - monsterAttack->RemainAttackCoolTimeRatio(skillNum);
    remaining = monsterAttack->RemainAttackCoolTime(skillNum);
    // Skips the last update, so a 0 never appears before the text is switched off.
    if (remaining > 0) timeText->SetText(ToText(remaining));

    // Used at 20 seconds with an end time of 3, the follow-up is hidden once the clock passes 23.
    // This loop only hides it and never shows it.
    const float followUpEnd = monsterAttack->lastUseAttackTimes[skillNum] + Case()->continueSkillInvokeEndTime;
    if (Time::Now() > followUpEnd || !isUseableContinueSkill) continueSkillGo->Hide();
    co_await NextFrame();
  }
  ResetSkillState();
}

void BtnSkill::CheckEnableBySp() {
  if (const AttackCase* skill = Case()) {
    // Having exactly the needed SP is enough. Only the colour changes here; the button is not
    // locked.
    skillIcon->color = monsterFSM->currentSp < skill->needSp ? Colors::grey : Colors::white;
  }
}

void BtnSkill::EnableSkillUsingEffect(bool enable) {
  const AttackCase* skill = Case();
  // A passive skill keeps its effect lit, as Refresh set it, so attacks must not switch it off.
  if (skill && skill->skillUseKind != SkillUseKind::Passive) skillUsingEffect->SetShown(enable);
}

void BtnSkill::SetNotUseIcon(bool isEnable) {
  if (monsterFSM) notUseIcon->SetShown(isEnable);
}

void BtnSkill::ResetSkillState() {
  coolTimeImg->fillAmount = 1;
  coolTimeImg->SetEnabled(false);
  timeText->SetEnabled(false);
  skillIcon->SetEnabled(true);
  continueSkillGo->Hide();
  isUsedContinueSkill = false;
}

void BtnSkill::SetDisableState() {
  // Must come first, or the routine would overwrite the fill on the next frame and clear the state
  // at its end.
  coolTimeDisplay.Stop();
  coolTimeImg->fillAmount = 0;
  notUseIcon->Show();
  timeText->SetText("");
}

// The end of a battle slows down for a moment of battle time, which a pause would stretch: once the end has begun
// (a survival continue's offer included), there is neither an explanation nor its pause.
void BtnSkill::ShowSkillExplane() {
  const AttackCase* skill = Case();
  if (!skill || !monsterFSM->monsterAttribute || Surroundings::HasBattleEndStarted()) return;
  const MonsterAttribute& row = *monsterFSM->monsterAttribute;
  // Slots count from 0 but the text keys from 1, so slot 0 reads the key with "Attack1".
  skillName->SetText(Localization(Format("Hero/{0}Attack{1}Name", row.name, skillNum + 1)));
  skillExplane->SetText(
      GlobalMethod::ToSkillExplaine(row, skillNum, monsterFSM->heroInfo.lv, monsterFSM->myIndex, false));
  needSp->SetText(ToText(skill->needSp) + "SP");

  isShowSkillExplane = true;
  skillExplaneGo->Show();
  Vec3 start = skillExplaneGo->localPosition();
  // The resting height is remembered on the first showing. Otherwise a second one would start
  // where the last slide ended: from 10 with a rise of 40 it would begin at 50 and climb to 90.
  if (!moveDownPosition) moveDownPosition = start.y;
  start.y = *moveDownPosition;
  skillExplaneGo->SetLocalPosition(start);

  const float moveUpPosition = start.y + moveUpPositionTransform->localPosition().y;
  slide.Cancel();
  slide = Tween::MoveLocal(skillExplaneGo, Tween::Y, moveUpPosition, 0.3f).Eased(Ease::OutQuint).Then([] {
    // The end may begin during the 0.3 seconds of the slide, so it is checked again before the
    // pause.
    if (Surroundings::HasBattleEndStarted()) return;
    StagePropertie::instance->SetIsStop(true);
    BtnSkillGroup::instance->ShowBtnPlayGame();
  });
}

void BtnSkill::HideSkillExplane() {
  // The slide ends by pausing the battle, so it is cancelled before the panel is hidden.
  slide.Cancel();
  skillExplaneGo->Hide();
  isShowSkillExplane = false;
}
