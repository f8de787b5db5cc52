// Gaining HP and SP, and the count-down of a life that is only lent.
#include "base/format.hpp"
#include "base/numbers.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/unit_rows.hpp"

namespace {

constexpr float healTextSeconds = 0.8f;
constexpr float pickUpTextSeconds = 1;
constexpr float quietSecondsBeforeRegen = 3;
constexpr float spRegenSeconds = 1;
constexpr double testModeSpRegen = 100;
constexpr float lifeBarStepSeconds = 0.1f;

// Returns what was gained.
int RaiseHp(MonsterFSM& unit, int amount) {
  const int before = unit.currentHP;
  // The sum is made in double, so a large heal cannot overflow int before the cap. With 90 HP of
  // 100, an amount of 30 gives 100 and the result is 10. Only the upper end is capped here.
  unit.currentHP = std::min(unit.maxHp, Truncate(static_cast<double>(before) + amount));
  return unit.currentHP - before;
}

}  // namespace

void MonsterFSM::ReceiveHeal(double healAmount, bool showEffect) {
  if (_state == State::Die) return;
  const int gain = RaiseHp(*this, Truncate(healAmount));
  // The bar is brought up to date even when nothing was gained. The text and the effect need a
  // real gain.
  if (hpBar) hpBar->RefreshHpBar(HpRatio());
  if (gain <= 0) return;
  ShowText(Format("+{0:n0}", gain), InGameTextType::Heal, healTextSeconds);
  // The effect removes itself, and heals that follow closely share it.
  if (!showEffect || healEffectGo) return;
  healEffectGo = InstantiateGo(GlobalPropertie::instance->healEffectGo, node().ToLocal(HeadPoint()));
}

void MonsterFSM::AddHp(int addHp) {
  DuplicateObject(GlobalPropertie::instance->healEffectGo, HeadPoint(), 1, headEffectTr);
  RaiseHp(*this, addHp);
  if (hpBar) hpBar->RefreshHpBar(HpRatio());
  // Shows the amount asked for, not the gain: at 95 of 100 HP, 20 shows as +20 while HP rises by
  // 5.
  ShowText("+" + ToText(addHp), InGameTextType::Heal, pickUpTextSeconds);
}

void MonsterFSM::AddSp(float addAmount, bool IsEffect) {
  SetCurrentSp(currentSp + addAmount);
  if (IsEffect) ShowText("+" + ToText(addAmount), InGameTextType::Sp, pickUpTextSeconds);
}

Routine MonsterFSM::RegenHp() {
  if (isSummonMonster || !monsterAttribute) co_return;
  // Worked out once, so a later change to the item bonus counts only when the routine is started
  // again.
  const int regen = Truncate(monsterAttribute->hpRegen + addItemHpRegen);
  while (!isDie) {
    co_await Seconds(hpRegenDelay);
    // Death is tested again because the unit may have died during the wait. A unit hit at second
    // 10 gains nothing from a tick at 12.5, but does from one at 13.5.
    if (isDie || currentHP >= maxHp || Time::Now() <= lastOnDamageTime + quietSecondsBeforeRegen) continue;
    RaiseHp(*this, regen);
    RefreshHpBar();
  }
}

Routine MonsterFSM::RegenSp() {
  if (!monsterAttribute) co_return;
  const double regen = StagePropertie::IsTestMode() ? testModeSpRegen : monsterAttribute->spRegen + addItemSpRegen;
  while (!isDie) {
    // Gains first and waits afterwards, so the first portion comes at once. Unlike HP, SP needs no
    // quiet time after a hit.
    if (currentSp < maxSp) SetCurrentSp(currentSp + regen);
    co_await Seconds(spRegenSeconds);
  }
}

void MonsterFSM::MinusHpToDie(float lifeTime) { Restart(MinusHpCo_, MinusHpCo(lifeTime)); }

Routine MonsterFSM::MinusHpCo(float lifeTime) {
  if (!hpBar) co_return;
  hpBar->CreateRemainTimeBar();
  const float endTime = Time::Now() + lifeTime;
  while (Time::Now() < endTime) {
    // The bar is tested anew on each pass, as it may go away during a wait. With 4 of 10 seconds
    // left the share is 0.4. A lifeTime of 0 never gets here, so nothing is divided by zero.
    if (hpBar) hpBar->ImmediatelyRefreshSpBar((endTime - Time::Now()) / lifeTime);
    co_await Seconds(lifeBarStepSeconds);
  }
  SetState(State::Die);
}
