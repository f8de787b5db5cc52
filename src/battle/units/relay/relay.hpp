// Relayed battles: replaying what another client's units did, and reporting what ours do.
#pragma once

#include <vector>

#include "battle/units/monster_fsm.hpp"

namespace MsgStruct {
struct REQUEST_BATTLE_SPAWN_MONSTER;
}

namespace ServerMessage {

// From then on, the reports that the server pushes drive the units that they name.
void RegisterRelayReceivers();
// Registered and not dead.
bool ValidHeroCheck(int64_t heroUID);
// Spawn reports are not among those received.
void ResultBattleSpawnMonster(const MsgStruct::REQUEST_BATTLE_SPAWN_MONSTER& report);

void NetSelectHero(const std::vector<int64_t>& heroIndexList);
void NetIdle(int64_t heroIndex);
void NetRunAway(int64_t heroIndex, float movePositionX, float movePositionZ);
void NetChase(int64_t heroIndex, int64_t chaseTargetHeroIndex);
void NetMoveAttack(int64_t heroIndex, int64_t targetIndex, AttackIndex attackIndex, bool isDragSkill,
                   AttackTargetType attackTargetType);
void NetMoveToPoint(int64_t heroIndex, MoveKind moveKind, Vec3 movePosition, float waitTime);
void NetAttack(int64_t heroIndex, const MonsterFSM::AttackOrder& order);
void NetOnDamage(int64_t heroIndex, int damage, int currentHp, const MonsterFSM::Reaction& reaction,
                 float functionAmount, Vec3 trPos, bool isCritical);
void NetFreeze(int64_t heroIndex);
void NetDie(int64_t heroIndex, int damage, bool isCritical);
void NetOnDamageDefaultAttack(int64_t heroIndex, int damage, int currentHp, bool isCritical);
void NetSummonMonster(int64_t heroIndex, int monsterID, float lifeTime);
void NetSpawnMonster(int monsterID, int64_t monsterUID, Vec3 spawnPosition, int team);
// The protocol has no report for a jump.
inline void NetDodgeJump(int64_t /*heroIndex*/, Vec3 /*jumpPosition*/) {}

}  // namespace ServerMessage
