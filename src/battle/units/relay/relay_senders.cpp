/*
 * Turns what a unit does in battle into relay messages. Every sender here fills one message struct
 * from its arguments and hands it to Report, which stamps on the player's name and a running
 * number and passes it to Tell. Enums are flattened to integers and vectors to single coordinates
 * on the way. The one state shared between the senders is clientMessageNumber on `instance`, so
 * the numbers run on across message kinds in the order of the calls. The senders return nothing,
 * so a caller learns nothing about delivery.
 */
#include "base/format.hpp"
#include "battle/units/relay/relay.hpp"
#include "net/request.hpp"
#include "net/server_message.hpp"
#include "wire/messages/battle_relay.hpp"

using namespace MsgStruct;

namespace ServerMessage {
namespace {

// Names the report after the player and its number, and sends it.
template <class Message>
void Report(Message report) {
  // The number is raised exactly once per report, because the same name goes into both fields
  // below. With nickName "Ann" and a counter at 7, this report is "Ann7" and the next one, of
  // whatever kind, is "Ann8". The number is used up before Tell runs. `instance` is dereferenced
  // unchecked, so it must exist before any sender is called.
  const std::string name = instance->clientInfo.nickName + ToText(instance->clientMessageNumber++);
  report.clientMessageName = name;
  // A message type used with Report needs a static `protocol` enumerator besides these two string
  // fields. Its enumerator's name forms the prefix, so renaming the enumerator changes the text
  // sent.
  report.addMessgae = EnumName(Message::protocol) + name;
  Tell(std::move(report));
}

}  // namespace

void NetSelectHero(const std::vector<int64_t>& heroIndexList) {
  Report(REQUEST_BATTLE_SELECT_HERO{.heroIndexList = heroIndexList});
}

void NetIdle(int64_t heroIndex) { Report(REQUEST_BATTLE_IDLE{.heroIndex = heroIndex}); }

// Only the ground coordinates travel; the message gets no height, unlike the one for
// NetMoveToPoint.
void NetRunAway(int64_t heroIndex, float movePositionX, float movePositionZ) {
  Report(
      REQUEST_BATTLE_RUNAWAY{.heroIndex = heroIndex, .movePositionX = movePositionX, .movePositionZ = movePositionZ});
}

void NetChase(int64_t heroIndex, int64_t chaseTargetHeroIndex) {
  Report(REQUEST_BATTLE_CHASE{.heroIndex = heroIndex, .chaseTargetHeroIndex = chaseTargetHeroIndex});
}

// SlotOf turns the attack index into the form the message holds, while the target type goes out as
// its bare enumerator value. Reordering the enumerators of AttackTargetType would therefore change
// what is sent.
void NetMoveAttack(int64_t heroIndex, int64_t targetIndex, AttackIndex attackIndex, bool isDragSkill,
                   AttackTargetType attackTargetType) {
  Report(REQUEST_BATTLE_MOVEATTACK{.heroIndex = heroIndex,
                                   .targetIndex = targetIndex,
                                   .attackIndex = SlotOf(attackIndex),
                                   .isDragSkill = isDragSkill,
                                   .attackTargetType = static_cast<int32_t>(attackTargetType)});
}

void NetMoveToPoint(int64_t heroIndex, MoveKind moveKind, Vec3 movePosition, float waitTime) {
  Report(REQUEST_BATTLE_MOVETOPOINT{.heroIndex = heroIndex,
                                    .moveKind = static_cast<int32_t>(moveKind),
                                    .movePositionX = movePosition.x,
                                    .movePositionY = movePosition.y,
                                    .movePositionZ = movePosition.z,
                                    .waitTime = waitTime});
}

// The unit's own position and the skill's position are separate triples. The skill position is
// filled in even when isPositionSkill is false, so that flag has to be read along with it.
void NetAttack(int64_t heroIndex, const MonsterFSM::AttackOrder& order) {
  Report(REQUEST_BATTLE_ATTACK{.heroIndex = heroIndex,
                               .trPosX = order.trPos.x,
                               .trPosY = order.trPos.y,
                               .trPosZ = order.trPos.z,
                               .targetIndex = order.targetIndex,
                               .attackIndex = SlotOf(order.attackIndex),
                               .waitTime = order.waitTime,
                               .isPositionSkill = order.isPositionSkill,
                               .useSkillPositionX = order.useSkillPosition.x,
                               .useSkillPositionY = order.useSkillPosition.y,
                               .useSkillPositionZ = order.useSkillPosition.z,
                               .attackTargetType = static_cast<int32_t>(order.attackTargetType)});
}

// The reaction supplies the effect type, its time, the second amount and two positions. The first
// amount and trPos come as arguments of their own, so a caller must pass them to match the same
// hit.
void NetOnDamage(int64_t heroIndex, int damage, int currentHp, const MonsterFSM::Reaction& reaction,
                 float functionAmount, Vec3 trPos, bool isCritical) {
  Report(REQUEST_BATTLE_ONDAMAGE{.heroIndex = heroIndex,
                                 .damage = damage,
                                 .currentHp = currentHp,
                                 .functionType = static_cast<int32_t>(reaction.functionType),
                                 .functionTime = reaction.functionTime,
                                 .functionAmount = functionAmount,
                                 .functionAmount2 = reaction.functionAmount2,
                                 .damagedPositionX = reaction.damagedPosition.x,
                                 .damagedPositionY = reaction.damagedPosition.y,
                                 .damagedPositionZ = reaction.damagedPosition.z,
                                 .trPosX = trPos.x,
                                 .trPosY = trPos.y,
                                 .trPosZ = trPos.z,
                                 .desPosX = reaction.desPos.x,
                                 .desPosY = reaction.desPos.y,
                                 .desPosZ = reaction.desPos.z,
                                 .isCritical = isCritical});
}

void NetFreeze(int64_t heroIndex) { Report(REQUEST_BATTLE_FREEZE{.heroIndex = heroIndex}); }

void NetDie(int64_t heroIndex, int damage, bool isCritical) {
  Report(REQUEST_BATTLE_DIE{.heroIndex = heroIndex, .damage = damage, .isCritical = isCritical});
}

// Carries just the numbers of the hit: no effect, no positions. A hit whose reaction matters has
// to go through NetOnDamage.
void NetOnDamageDefaultAttack(int64_t heroIndex, int damage, int currentHp, bool isCritical) {
  Report(REQUEST_BATTLE_ONDAMAGE_DEFAULTATTACK{
      .heroIndex = heroIndex, .damage = damage, .currentHp = currentHp, .isCritical = isCritical});
}

void NetSummonMonster(int64_t heroIndex, int monsterID, float lifeTime) {
  Report(REQUEST_BATTLE_SUMMON_MONSTER{.heroIndex = heroIndex, .monsterID = monsterID, .lifeTime = lifeTime});
}

// Identified by monsterUID and team, with no heroIndex, whereas NetSummonMonster names a hero
// index and a lifetime but no position.
void NetSpawnMonster(int monsterID, int64_t monsterUID, Vec3 spawnPosition, int team) {
  Report(REQUEST_BATTLE_SPAWN_MONSTER{.monsterID = monsterID,
                                      .monsterUID = monsterUID,
                                      .spawnPointX = spawnPosition.x,
                                      .spawnPointY = spawnPosition.y,
                                      .spawnPointZ = spawnPosition.z,
                                      .team = team});
}

}  // namespace ServerMessage
