/*
 * Turns a hero's touch into the party's move to the next area. Showing the gate records who is
 * still expected, and the first touch of the steered hero sends the others walking.
 */
#include "battle/stage/areas/next_area_gate.hpp"

#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/buttons/btn_hero.hpp"
#include "battle/stage/buttons/btn_regen.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"

void NextAreaGate::OnAttach() { fightArea = node().GetAbove<FightArea>(); }

void NextAreaGate::IsShow(bool isShow) {
  if (isOpendDoor) return;
  isOpendDoor = isShow;
  node().SetShown(isShow);
  // The list is taken at opening, so heroes lost earlier in the area are not expected.
  if (isShow) CalCheckInHeroCount();
}

void NextAreaGate::CalCheckInHeroCount() {
  aliveHeroList = MonsterFSM::All();
  std::erase_if(aliveHeroList,
                [](const Ref<MonsterFSM>& unit) { return !unit->IsPlayerTeam() || unit->isSummonMonster; });
}

void NextAreaGate::OnTriggerEnter(Collider& other) {
  const Ref<MonsterFSM> unit = other.Get<MonsterFSM>();
  if (!unit || unit->isSummonMonster || Surroundings::HasBattleEndStarted()) return;
  if (unit == ControlManager::SelectedHero()) MoveHero();

  // Being erased, a hero is stopped only on its first touch, however often it enters again.
  if (std::erase(aliveHeroList, unit) > 0) {
    // A unit without control refuses a change of state.
    unit->SetEnableControl(true);
    unit->SetState(UnitState::Idle);
    unit->isGoingToDoor = true;
    unit->SetEnableControl(false);
  }
  MoveNextArea();
}

void NextAreaGate::MoveHero() {
  if (std::exchange(isExecuteMoveHero, true)) return;
  for (const Ref<BtnHero>& portrait : BtnHero::All()) {
    if (portrait->monsterFSM) portrait->monsterFSM->MoveToNextAreaTrigger(node().position());
  }
}

// May be called repeatedly, by further heroes or by the button, since the area starts its move
// only once.
void NextAreaGate::MoveNextArea() {
  fightArea->MoveNextArea();
  BtnRegen::instance->Hide();
  node().Hide();
}
