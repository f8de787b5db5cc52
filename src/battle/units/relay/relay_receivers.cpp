/*
 * Turns battle reports pushed by the server into states of the units that they name. Most handlers
 * check the reported values first, have Impose find the living unit and set its state, and then
 * start the matching Enter method with those values, so the unit does not choose a target or a
 * point itself. An unusable report is dropped before the unit is touched. Hero selection, death,
 * summoning and game speed go their own ways, and spawn reports are handled by a function that is
 * called directly.
 */
#include "base/format.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/ingame_ui.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/relay/relay.hpp"
#include "battle/units/surroundings.hpp"
#include "net/pushes.hpp"
#include "wire/messages/battle_relay.hpp"

using namespace MsgStruct;

namespace ServerMessage {
namespace {

// Coordinates and times from a report flow into positions, destinations and waits, where a NaN or
// an infinity would spread through every later calculation.
bool AreFinite(std::initializer_list<float> numbers) {
  return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

// The unit, which has left its state and is to be led into the new one; absent when the report is dropped.
Ref<MonsterFSM> Impose(int64_t heroIndex, UnitState state) {
  // Refuses dead units as well as unknown ones, so the lookup after it yields a unit that can be
  // dereferenced.
  if (!ValidHeroCheck(heroIndex)) return {};
  const Ref<MonsterFSM> unit = MonsterFSM::Registered(heroIndex);
  unit->SetNetState(state);
  return unit;
}

// Nothing for a case that the unit lacks.
std::optional<AttackIndex> ReportedCase(int64_t heroIndex, int32_t number) {
  const auto reported = static_cast<AttackIndex>(number);
  // None is turned into the default attack before the lookup, so such a report passes if the unit
  // has a default attack.
  const AttackIndex index = reported == AttackIndex::None ? AttackIndex::DefaultAttack : reported;
  const Ref<MonsterFSM> unit = MonsterFSM::Registered(heroIndex);
  return unit && unit->monsterAttack->Case(index) ? std::optional(index) : std::nullopt;
}

void TraceMove(const MonsterFSM& unit) {
  if (!IngameUI::instance) return;
  std::string& log = IngameUI::instance->LogText;
  // The newest entry goes on top, with the former text below it.
  log = Format("{0} / ResultBattleMoveToPoint: {1}\n{2}", unit.node().name, Time::Now(), log);
}

void RequestBattleSelectHero(const REQUEST_BATTLE_SELECT_HERO& report) {
  // The reported list replaces the former one as a whole.
  if (ControlManager::instance) ControlManager::instance->clientSelectHeroIndexList = report.heroIndexList;
}

void ResultBattleIdle(const REQUEST_BATTLE_IDLE& report) {
  if (const auto unit = Impose(report.heroIndex, UnitState::Idle)) unit->EnterIdleState(0);
}

void ResultBattleRunaway(const REQUEST_BATTLE_RUNAWAY& report) {
  // Checked before Impose, which already takes the unit out of its state. Dropping the report
  // afterwards would leave the unit in RunAway with no routine to bring it out.
  if (!AreFinite({report.movePositionX, report.movePositionZ})) return;
  if (const auto unit = Impose(report.heroIndex, UnitState::RunAway)) {
    // The report carries no height; 0.1 is the one that BattleRunAway uses for a flight decided
    // locally.
    unit->EnterRunAwayState({report.movePositionX, 0.1f, report.movePositionZ});
  }
}

void ResultBattleMoveAttack(const REQUEST_BATTLE_MOVEATTACK& report) {
  const auto index = ReportedCase(report.heroIndex, report.attackIndex);
  if (!index) return;
  if (const auto unit = Impose(report.heroIndex, UnitState::MoveAttack)) {
    // Becomes atPosition, with which the unit walks to its useSkillPosition instead of to the
    // target.
    unit->EnterMoveAttackState(report.targetIndex, *index, report.isDragSkill == 1,
                               static_cast<AttackTargetType>(report.attackTargetType));
  }
}

void RequestBattleMovetoPoint(const REQUEST_BATTLE_MOVETOPOINT& report) {
  const Vec3 point{report.movePositionX, report.movePositionY, report.movePositionZ};
  if (!AreFinite({point.x, point.y, point.z, report.waitTime})) return;
  if (const auto unit = Impose(report.heroIndex, UnitState::MoveToPoint)) {
    TraceMove(*unit);
    // The wait matters for a Dodge walk alone; the other kinds set off at once.
    unit->EnterMoveToPointState(static_cast<MoveKind>(report.moveKind), point, report.waitTime);
  }
}

void ResultBattleAttack(const REQUEST_BATTLE_ATTACK& report) {
  // An unregistered unit yields no case either, so this lookup covers a missing unit and a missing
  // attack together.
  const auto index = ReportedCase(report.heroIndex, report.attackIndex);
  const Vec3 stand{report.trPosX, report.trPosY, report.trPosZ};
  const Vec3 aim{report.useSkillPositionX, report.useSkillPositionY, report.useSkillPositionZ};
  if (!index || !AreFinite({stand.x, stand.y, stand.z, aim.x, aim.y, aim.z, report.waitTime})) return;
  if (const auto unit = Impose(report.heroIndex, UnitState::Attack)) {
    // The report brings the place to stand and the aim along with the target, so the attack starts
    // from the reported values rather than from this client's own.
    unit->EnterAttackState({.trPos = stand,
                            .targetIndex = report.targetIndex,
                            .attackIndex = *index,
                            .waitTime = report.waitTime,
                            .isPositionSkill = report.isPositionSkill != 0,
                            .useSkillPosition = aim,
                            .attackTargetType = static_cast<AttackTargetType>(report.attackTargetType)});
  }
}

void ResultBattleOnDamage(const REQUEST_BATTLE_ONDAMAGE& report) {
  const Vec3 from{report.damagedPositionX, report.damagedPositionY, report.damagedPositionZ};
  const Vec3 to{report.desPosX, report.desPosY, report.desPosZ};
  // Both positions and both amounts are checked together: one bad number drops the whole report,
  // so no damage reaction runs on half of its values.
  if (!AreFinite({from.x, from.y, from.z, to.x, to.y, to.z, report.functionTime, report.functionAmount2})) return;
  if (const auto unit = Impose(report.heroIndex, UnitState::OnDamage)) {
    unit->EnterOnDamageState(
        {static_cast<FunctionType>(report.functionType), report.functionTime, report.functionAmount2, from, to});
  }
}

void ResultBattleFreeze(const REQUEST_BATTLE_FREEZE& report) {
  if (const auto unit = Impose(report.heroIndex, UnitState::Freeze)) unit->EnterFreezeState();
}

void ResultBattleDie(const REQUEST_BATTLE_DIE& report) {
  // Looks the unit up itself because Impose refuses units that are already in the Die state. Here
  // being registered is enough.
  const Ref<MonsterFSM> unit = MonsterFSM::Registered(report.heroIndex);
  if (!unit) return;
  unit->SetNetState(UnitState::Die);
  unit->EnterDieState();
}

void ResultBattleSummonMonster(const REQUEST_BATTLE_SUMMON_MONSTER& report) {
  if (!ValidHeroCheck(report.heroIndex)) return;
  // The summoner's state is not changed, so whatever it is doing goes on while the monster
  // appears.
  MonsterFSM::Registered(report.heroIndex)->EnterSummonMonster(report.monsterID, report.lifeTime);
}

// Once a battle's end has begun (a survival continue's offer included), its slow motion owns the speed: a pause then
// would hold back the offer or the result for good.
void ResultSetGameSpeed(const RESULT_SET_GAME_SPEED& result) {
  if (StagePropertie::instance && !Surroundings::HasBattleEndStarted() && AreFinite({result.gameSpeed}))
    StagePropertie::instance->SetTimeScale(result.gameSpeed);
}

}  // namespace

// The report of a basic attack's hit changes nothing, so it needs no receiver.
void RegisterRelayReceivers() {
  // A handler is passed without a message name, so its parameter type is what ties it to a
  // message. A new handler has no effect until it is listed here.
  RegisterReceiver(RequestBattleSelectHero);
  RegisterReceiver(ResultBattleIdle);
  RegisterReceiver(ResultBattleRunaway);
  RegisterReceiver(ResultBattleMoveAttack);
  RegisterReceiver(RequestBattleMovetoPoint);
  RegisterReceiver(ResultBattleAttack);
  RegisterReceiver(ResultBattleOnDamage);
  RegisterReceiver(ResultBattleFreeze);
  RegisterReceiver(ResultBattleDie);
  RegisterReceiver(ResultBattleSummonMonster);
  RegisterReceiver(ResultSetGameSpeed);
}

// Also false for an index that is not registered, so callers need no separate lookup before
// asking.
bool ValidHeroCheck(int64_t heroUID) {
  const Ref<MonsterFSM> unit = MonsterFSM::Registered(heroUID);
  return unit && unit->state() != UnitState::Die;
}

void ResultBattleSpawnMonster(const REQUEST_BATTLE_SPAWN_MONSTER& report) {
  if (!StagePropertie::instance) return;
  // Any team number other than zero means MyTeam, and zero means EnemyTeam. Without a stage the
  // report is ignored.
  StagePropertie::instance->SpawnHero(report.monsterID, report.monsterUID,
                                      {report.spawnPointX, report.spawnPointY, report.spawnPointZ},
                                      report.team != 0 ? keys::MyTeam : keys::EnemyTeam, false, 0);
}

}  // namespace ServerMessage
