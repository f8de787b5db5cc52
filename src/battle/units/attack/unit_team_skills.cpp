// Skills for a unit's own side, and the buffs that it holds.
#include "base/numbers.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "engine/time/random.hpp"

// Picks ally skills and their targets, and times shared buffs. Side supplies the allies, which in
// Solo means the unit alone; the hurt check and the search for the weakest both go through it.
// GenerateBuff works apart from these, on sharedBuffMap.
std::vector<Ref<MonsterFSM>> MonsterFSM::Side() const {
  std::vector<Ref<MonsterFSM>> side = All();
  std::erase_if(side,
                [this](const auto& unit) { return unit->tag() != tag() || (tag() == keys::Solo && unit != this); });
  return side;
}

bool MonsterFSM::IsUseTargetMyTeamSkill() const {
  constexpr double hurtRatio = 0.7;
  const auto isReady = [this](const AttackCasePtr& skill) {
    return skill->isTargetMyTeam && skill->enableAttack && currentSp >= skill->needSp;
  };
  // The comparison is strict: an ally at 70 of 100 health does not trigger the skill, one at 69
  // does.
  return std::ranges::any_of(monsterAttack->attackCase, isReady) &&
         std::ranges::any_of(Side(), [](const auto& ally) { return ally->HpRatio() < hurtRatio; });
}

AttackIndex MonsterFSM::GetTargetMyTeamSkill() const {
  std::vector<AttackIndex> ready;
  for (const AttackCasePtr& skill : monsterAttack->attackCase) {
    if (skill->isTargetMyTeam && skill->enableAttack) ready.push_back(skill->attackIndex);
  }
  return ready.empty() ? attackIndex : ready[Random::Range(0, CountOf(ready))];
}

Ref<MonsterFSM> MonsterFSM::FindWeakMember() {
  Ref<MonsterFSM> weakest = this;
  // Starting at 1 passes over unhurt allies. If nobody is hurt the unit itself is returned, and of
  // two equally weak allies the first wins.
  float lowest = 1;
  for (const auto& ally : Side()) {
    if (ally->state() == State::Die || ally->HpRatio() >= lowest) continue;
    weakest = ally;
    lowest = ally->HpRatio();
  }
  return weakest;
}

Routine MonsterFSM::GenerateBuff(std::string uid) {
  const DataType::ShareBuff shown = ValueOr(sharedBuffMap, uid);
  if (shown.iconGo) shown.iconGo->Show();
  if (shown.buffEffect) shown.buffEffect->Show();

  co_await Until([&] {
    // Looked up afresh on each check, so a later endTime prolongs the buff and a removed entry
    // ends it. The copy in `shown` still allows the visuals to be cleared.
    const auto held = sharedBuffMap.find(uid);
    return held == sharedBuffMap.end() || held->second.endTime <= Time::Now();
  });

  if (shown.iconGo) shown.iconGo->Hide();
  if (shown.buffEffect) shown.buffEffect->Destroy();
  sharedBuffMap.erase(uid);
}
