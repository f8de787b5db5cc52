// The attack table's set-up, the automatic choice, the cool-downs and the buffs.
#include "battle/units/monster_attack.hpp"

#include "base/numbers.hpp"
#include "battle/stage/buttons/btn_skill.hpp"
#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "battle/units/rules/attack_choice.hpp"
#include "battle/units/rules/attack_damage.hpp"
#include "battle/units/surroundings.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/time/random.hpp"

using Definition::Mode;

namespace {

// Both must hold: a unit of the enemy team, and one of the four listed modes. In other modes an
// enemy's damage is worked out like a hero's.
bool IsScaledByStage(const MonsterFSM& unit) {
  return unit.tag() == keys::EnemyTeam &&
         Surroundings::IsMode({Mode::Stage, Mode::Raid, Mode::DefendingChanmpion, Mode::GuildWar});
}

Rules::CaseDamage DamageOf(const AttackCase& used, const MonsterFSM& unit, const MonsterAttribute& row) {
  const int slot = SlotOf(used.attackIndex);
  // A case may take its skill level from another slot instead of its own. Skill levels are counted
  // from the first slot after the basic attack, hence the - 1 below: slot 3 asks for level entry
  // 2, and one that follows slot 1 for entry 0.
  const int followed = SlotOf(used.followLevelIndex);
  // Comes first, so fixed damage is not scaled by the stage, not even for enemies.
  if (row.attackCalculationTypes[slot] == Definition::DamageCalculationType::Fix) {
    return Rules::FixedDamage(row, slot, unit.GetSkillLevel((followed >= 0 ? followed : slot) - 1));
  }
  if (IsScaledByStage(unit)) {
    const GlobalPropertie& play = *GlobalPropertie::instance;
    return Rules::EnemyDamage(row, slot, play.stageAttWeight, unit.isBoss, play.mode == Mode::GuildWar);
  }
  const float addAtk = unit.heroLevelAttribute ? unit.heroLevelAttribute->addAtk : 1;
  return Rules::HeroDamage(row, slot, unit.GetSkillLevel((followed > 0 ? followed : slot) - 1), addAtk,
                           unit.enchantStatWeight, unit);
}

// Copies the case's results into one hit record. The damage of the case must be set beforehand, as
// InitStat does.
void FillRecord(AttackAttribute& record, const AttackCase& used, MonsterFSM& unit, const MonsterAttribute& row) {
  const int slot = SlotOf(used.attackIndex);
  record.criticalRate = row.critical + unit.addItemCriticalRate;
  record.damageType = row.attackDamageTypes[slot];
  record.damage = used.damage;
  record.criticalDamage = used.criticlaDamage;
  record.attacker = unit;
  record.attackIndex = used.attackIndex;
  if (record.functionType == FunctionType::IntoxicatePoison || record.functionType == FunctionType::MakeSlave) {
    // Only poison and slave-making last longer with the skill level; other records keep the
    // functionTime they have. A base of 3 with 0.5 per level gives 3 + 0.5 * 3 = 4.5 at level 4.
    const auto levelsGained = static_cast<float>(unit.GetSkillLevel(slot - 1) - 1);
    record.functionTime = row.attackFunctionValue[slot] + row.attackFunctionAddValue[slot] * levelsGained;
  }
}

}  // namespace

void MonsterAttack::OnAttach() {
  monsterFSM = Get<MonsterFSM>();
  monsterMovement = Get<MonsterMovement>();
  lastUseAttackTimes.fill(std::numeric_limits<float>::lowest());
  // The cool-down jobs and times are arrays of maxCases entries, indexed by slot. Eight cases fit,
  // and a ninth is refused here instead of running past their end.
  if (CountOf(attackCase) > maxCases) throw std::length_error("too many attack cases");
  // A case's index is its place in the table, which is what Case relies on to find it again.
  for (int slot = 0; slot < CountOf(attackCase); ++slot) attackCase[slot]->attackIndex = AttackIndex{slot};
}

bool MonsterAttack::IsAttackType(AttackType attackType) {
  return attackType == AttackType::DirectAttack || attackType == AttackType::Missile ||
         attackType == AttackType::Passive;
}

void MonsterAttack::InitStat() {
  const MonsterAttribute* row = ValueOr(GlobalData::instance->monsterAttributeMap, monsterFSM->monsterId);
  // For an unknown id the table and the current row stay as they were.
  if (!row) return;
  monsterAttribute = row;

  for (const AttackCasePtr& used : attackCase) {
    const int slot = SlotOf(used->attackIndex);
    const auto [damage, critical] = DamageOf(*used, *monsterFSM, *row);
    used->damage = damage;
    // Not every calculation yields a critical value; without one the case keeps its own.
    used->criticlaDamage = critical.value_or(used->criticlaDamage);
    used->needSp = row->attackSps[slot];
    for (const AttackAttributePtr& record : used->attackAttributes) FillRecord(*record, *used, *monsterFSM, *row);
    for (BenefitAttribute& benefit : used->benefitAttributes) {
      // A buff has no amount column of its own: the damage worked out for the case serves as its
      // strength.
      benefit.benefitAmount = static_cast<float>(damage);
      benefit.benefitTime = Rules::BenefitTime(row->attackFunctionValue[slot]);
    }
  }
}

AttackIndex MonsterAttack::SelectAttack(Vec3 targetPos, bool isOnlyInAttackableRange) {
  const MonsterFSM& unit = *monsterFSM;
  const bool isAutoSkill = Surroundings::IsAutoSkill();
  // Right after the player has steered, the selected hero keeps to the basic attack, so that no
  // skill is spent against the player's intent.
  if (isAutoSkill && unit.IsSelectedHero() && Surroundings::WasJustSteered()) return AttackIndex::DefaultAttack;

  // Full automatic play lets every unit of the player use skills; the semi-automatic kind leaves
  // out the selected hero. Units outside the player's team need neither, as mayUseSkills shows.
  const bool usesSkillsUnbidden = isAutoSkill || (!unit.IsSelectedHero() && GlobalPropertie::instance->isSemiAuto);
  const Ref<MonsterFSM> enemy = unit.NearestEnemy();
  const Rules::Situation situation{.distance = Distance(unit.position(), targetPos),
                                   .isOnlyInAttackableRange = isOnlyInAttackableRange,
                                   .sp = unit.CurrentSp(),
                                   .mayUseSkills = !unit.IsPlayerTeam() || usesSkillsUnbidden,
                                   .enemyIsHero = enemy && enemy->IsHero(),
                                   .enemyIsBoss = enemy && enemy->isBoss};
  const auto [index, drawn] = Rules::ChooseAttack(attackCase, situation, Random::Unit());
  // A NextAttack skill starts its cool-down as soon as it is drawn, not when it is carried out.
  // What was drawn may differ from the index returned, and there may be no draw at all.
  if (drawn && drawn->skillUseKind == SkillUseKind::NextAttack) StartAttackCool(drawn->attackIndex, true);
  return index;
}

// Gives 0, no waiting, before InitStat has found a row and for a slot the row does not cover.
float MonsterAttack::CoolTime(int slot) const {
  return monsterAttribute && HasIndex(monsterAttribute->attackCoolTimes, slot) ? monsterAttribute->attackCoolTimes[slot]
                                                                               : 0;
}

void MonsterAttack::StartAttackCool(AttackIndex attackIndex, bool isChangeLastAttackTime) {
  if (!Case(attackIndex)) return;
  Job& job = attackCoolTimeJob.at(SlotOf(attackIndex));
  // The earlier count must stop first, or it would free the attack too soon. With a cool-down of 5
  // restarted after 3 seconds, the old routine would enable the attack at 5 instead of 8.
  job.Kill();
  job = Job(AttackCoolCo(attackIndex, isChangeLastAttackTime));
}

Routine MonsterAttack::AttackCoolCo(AttackIndex attackIndex, bool isChangeLastAttackTime) {
  const AttackCasePtr used = Case(attackIndex);
  if (!used) co_return;
  const int slot = SlotOf(attackIndex);
  used->enableAttack = false;
  // lastAttackTime is shared by all slots and paces attacks as a whole, while the time below
  // belongs to this slot alone. Passing false starts a cool-down without delaying the next attack.
  if (isChangeLastAttackTime) lastAttackTime = Time::Now();
  lastUseAttackTimes.at(slot) = Time::Now();
  if (monsterFSM->IsSelectedHero() && (slot == 1 || slot == 2)) {
    // Comes after the new times are set, so the button can already show the fresh cool-down.
    if (const auto button = BtnSkillGroup::ButtonOf(SlotOf(attackIndex))) button->Refresh();
  }
  co_await Seconds(CoolTime(slot));
  used->enableAttack = true;
}

int MonsterAttack::RemainAttackCoolTime(int skillNum) const {
  if (!HasIndex(lastUseAttackTimes, skillNum)) return 0;
  // Whole seconds, not held at 0: with a cool-down of 5 used 7 seconds ago the result is -2, so
  // callers should take 0 or less as ready.
  return Truncate(CoolTime(skillNum) - (Time::Now() - lastUseAttackTimes[skillNum]));
}

float MonsterAttack::RemainAttackCoolTimeRatio(int skillNum) const {
  const float coolTime = CoolTime(skillNum);
  // The share that has passed: 4 of 10 seconds give 0.4. It goes on past 1 after the end, and an
  // attack without a cool-down gives 1.
  return coolTime > 0 ? 1 - (coolTime - (Time::Now() - lastUseAttackTimes[skillNum])) / coolTime : 1;
}

// The basic attack's cool-down paces every attack, counted from the last one of any slot that set
// lastAttackTime.
bool MonsterAttack::IsAttackableTime() const { return lastAttackTime + CoolTime(0) < Time::Now(); }

float MonsterAttack::WaitCoolTime() const {
  // Seconds until the next attack, below 0 when it is overdue. A joystick hero never waits, since
  // the player sets the pace.
  return monsterFSM->IsJoystickHero() ? 0 : lastAttackTime + CoolTime(0) - Time::Now();
}

// Touches only the shared pace; the cool-downs of the single slots run on.
void MonsterAttack::ResetCoolTime() { lastAttackTime = 0; }

bool MonsterAttack::IsEnableContinuSkill(int skillNum) const {
  // The basic attack in slot 0 cannot be continued as a skill. SP exactly equal to the need is
  // enough.
  const AttackCasePtr skill = skillNum > 0 ? Case(AttackIndex{skillNum}) : nullptr;
  return skill && skill->continueSkillIndex != AttackIndex::None && monsterFSM->CurrentSp() >= skill->needSp;
}

std::string MonsterAttack::IconOf(AttackIndex index) const {
  return monsterAttribute && Case(index) ? monsterAttribute->attackIcons.at(SlotOf(index)) : "";
}

void MonsterAttack::ApplyBuffStat() { ApplyPassiveBuff(); }

void MonsterAttack::ApplyPassiveBuff() {
  for (const AttackCasePtr& used : attackCase) {
    // Only the first benefit of a passive case is shared.
    if (used->attackType != AttackType::Passive || used->benefitAttributes.empty()) continue;
    _ShareBuffCo = Start(ShareBuffCo(used->benefitAttributes.front(), used->attackIndex));
  }
}

Routine MonsterAttack::GenerateBuff(AttackCasePtr used) {
  if (used->benefitAttributes.empty()) co_return;
  const BenefitAttribute benefit = used->benefitAttributes.front();
  co_await Seconds(benefit.benefitDelayTime);

  // The cool-down starts after the delay, so a buff broken off before this point does not use it
  // up.
  StartAttackCool(used->attackIndex, true);
  if (benefit.functionType == FunctionType::SharePhysicalAttack) {
    _ShareBuffCo = Start(ShareBuffCo(benefit, used->attackIndex));
  } else if (benefit.functionType == FunctionType::PhysicalDefenceBuff) {
    // Goes to the unit alone and carries its own end time, whereas the shared attack buff above is
    // renewed for allies in range by a running routine. Other types get only the cool-down and the
    // flag below.
    monsterFSM->ApplyBuff(benefit.functionType, benefit.benefitAmount, benefit.benefitTime, IconOf(used->attackIndex),
                          benefit.effectObject);
  }
  isGeneratingDamage = true;
}

// The buff is handed out anew in every frame, so that it soon leaves whoever leaves the range.
Routine MonsterAttack::ShareBuffCo(BenefitAttribute benefitAttribute, AttackIndex attackindex) {
  constexpr float warmUp = 1, afterglow = 0.3f;
  co_await Seconds(warmUp);

  // The key stays the same for the whole run, so each further hand-out only renews the end time.
  // Another unit or another slot has a different key, and its buff adds to this one.
  DataType::ShareBuff buff{.uid = node().name + std::to_string(monsterFSM->myIndex) + EnumName(attackindex),
                           .functionType = benefitAttribute.functionType,
                           .amount = benefitAttribute.benefitAmount,
                           .iconName = IconOf(attackindex)};
  for (const float start = Time::Now(); Time::Now() < start + benefitAttribute.benefitTime;) {
    // An ally that steps out of range at second 10 keeps the buff until about 10.3. The margin
    // also has to outlast a frame, or the buff would lapse between two hand-outs.
    buff.endTime = Time::Now() + afterglow;
    for (const auto& ally : monsterFSM->Side()) {
      if (ally->state() != UnitState::Die && ally->DistanceTo(*monsterFSM) <= benefitAttribute.benefitShareRange) {
        ally->ReceiveSharedBuff(buff);
      }
    }
    co_await NextFrame();
  }
}
