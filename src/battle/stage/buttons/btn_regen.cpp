/*
 * Starts out hidden, and a press takes the same way through the current area's gate as a hero who
 * walks into it.
 */
#include "battle/stage/buttons/btn_regen.hpp"

#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/areas/next_area_gate.hpp"

void BtnRegen::OnAttach() {
  instance = this;
  Hide();
}

void BtnRegen::MessageMoveHero() {
  const Ref<FightArea> area = FightArea::Current();
  if (area && area->nextAreaGate) area->nextAreaGate->MoveNextArea();
}
