/*
 * Handles presses on the basic attack and dodge buttons and passes group-wide changes on to the
 * three skill buttons. AllSkillBtnRefresh binds the buttons to the selected hero, and the attack
 * and dodge buttons keep that hero until a later refresh finds another. OnAttach has to run before
 * the rest, since it sets the instance that ButtonOf reads and fills the array that the loops go
 * through. ShowBtnPlayGame and PlayGame form a pair: one puts up a canvas-wide button, the other
 * removes it, closes the explanations and lets the battle run on.
 */
#include "battle/stage/buttons/btn_skill_group.hpp"

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/control/control_scale.hpp"
#include "battle/stage/hud/hud_looks.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect.hpp"
#include "ui/settings/battle_options.hpp"

void BtnDefaultAttack::Refresh() {
  const Ref<MonsterFSM> hero = ControlManager::SelectedHero();
  // With nobody selected the old hero and icon stay bound. MessageClick then does nothing for
  // them, because it compares the bound hero with the selected one.
  if (!hero) return;
  monsterFSM = hero;
  skillIcon->SetSprite(AttackIconOf(*hero, 0));
}

void BtnDefaultAttack::MessageClick() {
  // The pop and the control time come before the checks, so a refused press still gets a visible
  // answer and counts as player input.
  Pop(node(), 1.5f, 1.3f, 0.2f);
  ControlManager::instance->LastControlTime = Time::Now();
  if (!monsterFSM || monsterFSM != ControlManager::SelectedHero()) return;
  MonsterFSM& hero = *monsterFSM;
  if (!hero.IsUsableSkill() || hero.state() == UnitState::Die || !hero.enableControl) return;

  // During an attack a press can only carry on a basic attack. While a skill runs it is dropped,
  // so it cannot cut the skill short.
  if (hero.state() == UnitState::Attack) {
    const AttackCasePtr running = hero.monsterAttack->Case(hero.attackIndex);
    if (running && running->isDefaultAttack) hero.UseContinueDefaultAttack();
    return;
  }
  const AttackCasePtr basic = hero.monsterAttack->Case(AttackIndex::DefaultAttack);
  if (!basic || !basic->enableAttack) return;
  if (basic->skillUseKind != SkillUseKind::Target && basic->skillUseKind != SkillUseKind::Immediately) return;
  hero.SetIsDestinationed(true);
  hero.ChangeAttackState(UnitState::Attack, AttackIndex::DefaultAttack);
}

void BtnDodgeJump::Refresh() {
  if (const Ref<MonsterFSM> hero = ControlManager::SelectedHero()) monsterFSM = hero;
}

void BtnDodgeJump::MessageClick() {
  if (!monsterFSM) return;
  PopSmallButton(node());
  // The jump aims at the hero's position plus its forward vector, so it goes the way the hero
  // faces.
  if (monsterFSM->EnableDodgeJump())
    monsterFSM->ChageDodgeJumpState(monsterFSM->position() + monsterFSM->node().forward());
}

void BtnSkillGroup::OnAttach() {
  instance = this;
  Listen(BattleOptions::skillButtonSize.changed, &BtnSkillGroup::SetSize);
  btnPlayGame->Hide();
  // Node names count from 1 and the array from 0: index 0 holds BtnSkill1 and index 2 holds
  // BtnSkill3.
  for (size_t i = 0; i < btnSkills.size(); ++i) btnSkills[i] = node().Find<BtnSkill>(Format("BtnSkill{0}", i + 1));
}

Ref<BtnSkill> BtnSkillGroup::ButtonOf(int skillNum) {
  // Skill number 3 reads index 2, while 0 and 4 fall outside the array and give an empty Ref.
  if (!instance || !HasIndex(instance->btnSkills, skillNum - 1)) return {};
  return instance->btnSkills[skillNum - 1];
}

void BtnSkillGroup::AllSkillBtnRefresh() {
  btnDefaultAttack->Refresh();
  btnDodgeJump->Refresh();
  for (const Ref<BtnSkill>& button : btnSkills) button->Refresh();
}

void BtnSkillGroup::IsShow(bool isShow) {
  node().SetShown(isShow);
  SetSize(BattleOptions::skillButtonSize.Stored());
}

void BtnSkillGroup::SetSize(float buttonSize) { ScaleControl(node(), buttonSize); }

void BtnSkillGroup::CheckEnableBySp() {
  for (const Ref<BtnSkill>& button : btnSkills) button->CheckEnableBySp();
}

void BtnSkillGroup::SetDisableSkillBtn() {
  for (const Ref<BtnSkill>& button : btnSkills) button->SetDisableState();
}

void BtnSkillGroup::ShowBtnPlayGame() {
  btnPlayGame->Show();
  // Dividing by the group's own scale cancels it out. At scale 0.5 a canvas width of 1000 becomes
  // 2000, which is drawn 1000 wide again.
  btnPlayGame->Get<Rect>()->SetSize(canvasSize / node().scale().x);
  btnPlayGame->SetPosition(Vec3(0));
}

void BtnSkillGroup::PlayGame() {
  btnPlayGame->Hide();
  for (const Ref<BtnSkill>& button : btnSkills) button->HideSkillExplane();
  StagePropertie::instance->SetIsStop(false);
}
