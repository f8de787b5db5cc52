// What pressing a skill button does.
#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/control/show_attack_range.hpp"
#include "battle/stage/hud/hud_looks.hpp"
#include "battle/stage/hud/ingame_guide_text.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "engine/time/clock.hpp"

// The pop answers every press. An open explanation swallows the rest of it, and a visible
// follow-up icon takes precedence over a fresh use of the skill.
void BtnSkill::OnPress(const PointerEvent&) {
  PopSmallButton(node());
  if (isShowSkillExplane) return;
  if (continueSkillGo->IsSelfShown()) return MessageSelectContinueSkill();
  MessageSelectSkill();
}

void BtnSkill::OnRelease(const PointerEvent&) { ControlManager::instance->isDragMode = false; }

// The order of the checks matters: IsReady proves that Case() is not null, which the dereference
// and SuitsCurrentEnemy rely on. It fails silently, whereas too little SP or a wrong target shows
// a message.
void BtnSkill::MessageSelectSkill() {
  ControlManager::instance->LastControlTime = Time::Now();
  if (!IsReady()) return;
  const AttackCase& skill = *Case();
  if (monsterFSM->currentSp < skill.needSp) return IngameGuideText::Flash("Message/NotEnoughSp");
  if (!SuitsCurrentEnemy()) return IngameGuideText::Flash("Message/대상이잘못되었음");

  // The effect goes out on all the buttons before UseSkill may light it on this one, so a skill
  // armed or queued earlier loses its highlight.
  for (const Ref<BtnSkill>& button : BtnSkillGroup::instance->btnSkills) button->EnableSkillUsingEffect(false);
  if (skill.enableAttack) {
    Refresh();
    UseSkill(skill);
  }
  // No follow-up is offered while isUsedContinueSkill is still set from one that was taken or
  // refused.
  if (monsterAttack->IsEnableContinuSkill(skillNum) && !isUsedContinueSkill) OfferFollowUp(true);
}

bool BtnSkill::IsReady() const {
  // Case() is tested first because it is null when no hero is bound, and the later terms
  // dereference monsterFSM.
  return Case() && monsterFSM->state() != UnitState::Die && monsterFSM->IsUsableSkill() && !notUseIcon->IsSelfShown() &&
         monsterFSM == ControlManager::SelectedHero() && monsterAttack->RemainAttackCoolTime(skillNum) <= 0;
}

// Having no enemy counts as suitable. Otherwise All accepts everyone, any other range refuses a
// boss, and Monster refuses heroes as well.
bool BtnSkill::SuitsCurrentEnemy() const {
  const AttackRange range = Case()->attackRange;
  const Ref<MonsterFSM> enemy = monsterFSM->nearestEnemy;
  if (range == AttackRange::All || !enemy) return true;
  return !enemy->isBoss && !(range == AttackRange::Monster && enemy->IsHero());
}

void BtnSkill::UseSkill(const AttackCase& skill) {
  ControlManager& control = *ControlManager::instance;
  switch (skill.skillUseKind) {
    case SkillUseKind::Target:
    case SkillUseKind::PointArea:
    case SkillUseKind::MoveToPoint:
    case SkillUseKind::PointAreaCharge:
      // If ManualSelectedHero returns false, the skill is only armed and waits for a second press.
      // If it returns true, the attack starts now in drag mode, which OnRelease ends.
      if (!control.ManualSelectedHero(monsterFSM)) return ShowAttackableRange();
      control.isDragMode = true;
      monsterFSM->isPositionSkill = true;
      return monsterFSM->ChangeAttackState(UnitState::Attack, AttackIndex{skillNum});
    case SkillUseKind::Immediately:
      monsterFSM->SetIsDestinationed(true);
      monsterFSM->ChangeAttackState(UnitState::Attack, AttackIndex{skillNum});
      if (skill.isShowAttackableRange) control.showAttackRange->Init(skillNum, monsterFSM, true);
      return;
    // The hero's state is left alone here: the skill is queued in nextSkillIndex and its SP is
    // paid at once. With 50 SP and a cost of 30, 20 remain as soon as the button is pressed.
    case SkillUseKind::NextAttack:
      monsterFSM->nextSkillIndex = skill.attackIndex;
      EnableSkillUsingEffect(true);
      return monsterFSM->SetCurrentSp(monsterFSM->CurrentSp() - skill.needSp);
    case SkillUseKind::Passive: return;
  }
}

// applySkillNum holds the number of the armed skill, and 0 means none. For button 2 the first call
// stores 2 and shows the range; the next call finds 2, uses the skill at the nearest enemy's
// position and goes back to 0. Without an enemy the second call only disarms. Pressing another
// button in between replaces the number, so that skill becomes the armed one.
void BtnSkill::ShowAttackableRange() {
  ControlManager& control = *ControlManager::instance;
  if (!Case()) return;
  if (control.applySkillNum == skillNum) {
    if (const Ref<MonsterFSM> enemy = monsterFSM->nearestEnemy) {
      monsterFSM->attackTargetType = AttackTargetType::Enemy;
      control.UseOneSKill(enemy->position());
    }
    control.showAttackRange->hideAll();
    control.applySkillNum = 0;
    return;
  }

  monsterFSM->SetIsDestinationed(true);
  control.applySkillNum = skillNum;
  control.skillMode = ControlManager::SkillMode::SelectedSkill;
  EnableSkillUsingEffect(true);
  control.showAttackRange->Init(skillNum, monsterFSM, false);
  if (Case()->isTargetMyTeam) IngameGuideText::Flash("Message/SelectYourHero");
}

void BtnSkill::MessageSelectContinueSkill() {
  if (!monsterFSM) return;
  const AttackCasePtr running = monsterAttack->Case(monsterFSM->attackIndex);
  // A follow-up needs a running skill to continue. If the hero has no such case or is back at the
  // basic attack, the button is reset instead.
  if (!running || monsterFSM->attackIndex == AttackIndex::DefaultAttack) return ResetSkillState();

  monsterFSM->SetIsDestinationed(true);
  // The next link of the chain is read from the running case before UseContinueSkill is called, so
  // the lookup does not depend on what that call does to attackIndex.
  const AttackIndex followUp = running->continueSkillIndex;
  OfferFollowUp(followUp != AttackIndex::None && monsterAttack->IsEnableContinuSkill(SlotOf(followUp)));
  monsterFSM->UseContinueSkill(skillNum);
}

// Each call raises just one flag, isUseableContinueSkill for an offer and isUsedContinueSkill
// otherwise, and leaves the other as it was.
void BtnSkill::OfferFollowUp(bool isOffered) {
  continueSkillGo->SetShown(isOffered);
  (isOffered ? isUseableContinueSkill : isUsedContinueSkill) = true;
}
