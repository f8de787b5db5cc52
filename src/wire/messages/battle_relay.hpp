// What units do in a shared battle. The server passes a request on to the other clients as it is. An "index" of a hero
// or target is the unit's key in the registry.
#pragma once

#include "wire/message.hpp"

namespace MsgStruct {

// Speaks of several units at once, so it holds a list of keys where most requests here have a
// single heroIndex. The frame is the same as in the other battle requests: clientMessageName and
// hostUserUID come first and addMessgae comes last, with the action's own values between them. It
// is the one message here that leaves the length limit to the base's default instead of passing
// shortMsgMaxLength. A field added to a struct must also be named in its WIRE_FIELDS, since the
// compiler does not notice one that is left out.
struct REQUEST_BATTLE_SELECT_HERO : Request<REQUEST_BATTLE_SELECT_HERO, Protocol::REQUEST_BATTLE_SELECT_HERO> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  WireList<int64_t> heroIndexList;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndexList, addMessgae)
};

// The answers drop the frame of the requests and open with battleMessageNumber instead, so a
// request and its answer are not the same layout even where the middle fields agree.
struct RESULT_BATTLE_SELECT_HERO
    : Result<RESULT_BATTLE_SELECT_HERO, Protocol::RESULT_BATTLE_SELECT_HERO, shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  WireList<int64_t> heroIndexList;
  WIRE_FIELDS(battleMessageNumber, heroIndexList)
};

// Has the same fields as REQUEST_BATTLE_FREEZE. Only the Protocol value tells the two apart, so a
// copy of this struct needs both its own type and its own Protocol value in the base's argument
// list.
struct REQUEST_BATTLE_IDLE : Request<REQUEST_BATTLE_IDLE, Protocol::REQUEST_BATTLE_IDLE, shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int64_t heroIndex = 0;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndex, addMessgae)
};

struct RESULT_BATTLE_IDLE : Result<RESULT_BATTLE_IDLE, Protocol::RESULT_BATTLE_IDLE, shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  int64_t heroIndex = 0;
  WIRE_FIELDS(battleMessageNumber, heroIndex)
};

// The goal is given by X and Z alone, for example 3 and 7. There is no Y, unlike in
// REQUEST_BATTLE_MOVETOPOINT, so a receiver has to get the height from somewhere else.
struct REQUEST_BATTLE_RUNAWAY : Request<REQUEST_BATTLE_RUNAWAY, Protocol::REQUEST_BATTLE_RUNAWAY, shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int64_t heroIndex = 0;
  float movePositionX = 0;
  float movePositionZ = 0;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndex, movePositionX, movePositionZ, addMessgae)
};

struct RESULT_BATTLE_RUNAWAY : Result<RESULT_BATTLE_RUNAWAY, Protocol::RESULT_BATTLE_RUNAWAY, shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  int64_t heroIndex = 0;
  float movePositionX = 0;
  float movePositionZ = 0;

  WIRE_FIELDS(battleMessageNumber, heroIndex, movePositionX, movePositionZ)
};

// Names the unit to follow rather than a point, so the message stays valid while that unit moves.
// heroIndex is the one that chases and chaseTargetHeroIndex the one chased; both are int64_t, so
// mixing them up compiles without a warning.
struct REQUEST_BATTLE_CHASE : Request<REQUEST_BATTLE_CHASE, Protocol::REQUEST_BATTLE_CHASE, shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int64_t heroIndex = 0;
  int64_t chaseTargetHeroIndex = 0;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndex, chaseTargetHeroIndex, addMessgae)
};

// Two units are involved: heroIndex acts and targetIndex is acted on. attackIndex is not a unit
// key but a plain 32-bit number that goes with the attack.
struct REQUEST_BATTLE_MOVEATTACK
    : Request<REQUEST_BATTLE_MOVEATTACK, Protocol::REQUEST_BATTLE_MOVEATTACK, shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int64_t heroIndex = 0;
  int64_t targetIndex = 0;
  int32_t attackIndex = 0;
  // A flag held as int32_t, unlike the bool isCritical of the damage messages, so values other
  // than 0 and 1 fit in it. Test it against 0 rather than against 1.
  int32_t isDragSkill = 0;
  int32_t attackTargetType = 0;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndex, targetIndex, attackIndex, isDragSkill, attackTargetType,
              addMessgae)
};

// Leaves out attackTargetType, which only the request has. Code that handles both forms cannot
// count on that value being there.
struct RESULT_BATTLE_MOVEATTACK
    : Result<RESULT_BATTLE_MOVEATTACK, Protocol::RESULT_BATTLE_MOVEATTACK, shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  int64_t heroIndex = 0;
  int64_t targetIndex = 0;
  int32_t attackIndex = 0;
  int32_t isDragSkill = 0;

  WIRE_FIELDS(battleMessageNumber, heroIndex, targetIndex, attackIndex, isDragSkill)
};

// Unlike a runaway, this move gives all three coordinates and adds moveKind and waitTime. moveKind
// is a bare int32_t, so the type does not keep unknown kinds out.
struct REQUEST_BATTLE_MOVETOPOINT
    : Request<REQUEST_BATTLE_MOVETOPOINT, Protocol::REQUEST_BATTLE_MOVETOPOINT, shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int64_t heroIndex = 0;
  int32_t moveKind = 0;
  float movePositionX = 0;
  float movePositionY = 0;
  float movePositionZ = 0;
  float waitTime = 0;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndex, moveKind, movePositionX, movePositionY, movePositionZ,
              waitTime, addMessgae)
};

struct RESULT_BATTLE_MOVETOPOINT
    : Result<RESULT_BATTLE_MOVETOPOINT, Protocol::RESULT_BATTLE_MOVETOPOINT, shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  int64_t heroIndex = 0;
  int32_t moveKind = 0;
  float movePositionX = 0;
  float movePositionY = 0;
  float movePositionZ = 0;
  float waitTime = 0;

  WIRE_FIELDS(battleMessageNumber, heroIndex, moveKind, movePositionX, movePositionY, movePositionZ, waitTime)
};

// Holds two separate points, trPos and useSkillPosition, besides the target's key. All of them are
// listed in WIRE_FIELDS whatever kind of attack it is, so the layout does not depend on
// isPositionSkill.
struct REQUEST_BATTLE_ATTACK : Request<REQUEST_BATTLE_ATTACK, Protocol::REQUEST_BATTLE_ATTACK, shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int64_t heroIndex = 0;
  float trPosX = 0;
  float trPosY = 0;
  float trPosZ = 0;
  int64_t targetIndex = 0;
  int32_t attackIndex = 0;
  float waitTime = 0;
  // Look at this flag before using the useSkillPosition values. These start as 0, 0, 0, which
  // could also be a real point on the map, so the coordinates alone cannot show that no position
  // was set.
  int32_t isPositionSkill = 0;
  float useSkillPositionX = 0;
  float useSkillPositionY = 0;
  float useSkillPositionZ = 0;
  int32_t attackTargetType = 0;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndex, trPosX, trPosY, trPosZ, targetIndex, attackIndex, waitTime,
              isPositionSkill, useSkillPositionX, useSkillPositionY, useSkillPositionZ, attackTargetType, addMessgae)
};

// Repeats the request's values in the same order, except that attackTargetType is left out along
// with the request's frame.
struct RESULT_BATTLE_ATTACK : Result<RESULT_BATTLE_ATTACK, Protocol::RESULT_BATTLE_ATTACK, shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  int64_t heroIndex = 0;
  float trPosX = 0;
  float trPosY = 0;
  float trPosZ = 0;
  int64_t targetIndex = 0;
  int32_t attackIndex = 0;
  float waitTime = 0;
  int32_t isPositionSkill = 0;
  float useSkillPositionX = 0;
  float useSkillPositionY = 0;
  float useSkillPositionZ = 0;

  WIRE_FIELDS(battleMessageNumber, heroIndex, trPosX, trPosY, trPosZ, targetIndex, attackIndex, waitTime,
              isPositionSkill, useSkillPositionX, useSkillPositionY, useSkillPositionZ)
};

// Reports a hit together with its side effect, the function values, and three points:
// damagedPosition, trPos and desPos. That makes nine floats in a row, and swapping two of them in
// WIRE_FIELDS would compile unnoticed.
struct REQUEST_BATTLE_ONDAMAGE
    : Request<REQUEST_BATTLE_ONDAMAGE, Protocol::REQUEST_BATTLE_ONDAMAGE, shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int64_t heroIndex = 0;
  int32_t damage = 0;
  // Sent beside damage, so a receiver can take over the health instead of subtracting. If a unit
  // goes from 100 to 80 and then to 70, the second message says damage 10 and currentHp 70, which
  // is right even for a client that still shows 100.
  int32_t currentHp = 0;
  int32_t functionType = 0;
  float functionTime = 0;
  float functionAmount = 0;
  float functionAmount2 = 0;
  float damagedPositionX = 0;
  float damagedPositionY = 0;
  float damagedPositionZ = 0;
  float trPosX = 0;
  float trPosY = 0;
  float trPosZ = 0;
  float desPosX = 0;
  float desPosY = 0;
  float desPosZ = 0;
  bool isCritical = false;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndex, damage, currentHp, functionType, functionTime, functionAmount,
              functionAmount2, damagedPositionX, damagedPositionY, damagedPositionZ, trPosX, trPosY, trPosZ, desPosX,
              desPosY, desPosZ, isCritical, addMessgae)
};

// Not the request with another frame. functionAmount and functionAmount2 are gone,
// moveBackDistance stands after functionType, and functionTime has moved behind the three points.
// Fill it by field name, never by position in the request.
struct RESULT_BATTLE_ONDAMAGE : Result<RESULT_BATTLE_ONDAMAGE, Protocol::RESULT_BATTLE_ONDAMAGE, shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  int64_t heroIndex = 0;
  int32_t damage = 0;
  int32_t currentHp = 0;
  int32_t functionType = 0;
  float moveBackDistance = 0;
  float damagedPositionX = 0;
  float damagedPositionY = 0;
  float damagedPositionZ = 0;
  float trPosX = 0;
  float trPosY = 0;
  float trPosZ = 0;
  float desPosX = 0;
  float desPosY = 0;
  float desPosZ = 0;
  float functionTime = 0;
  bool isCritical = false;

  WIRE_FIELDS(battleMessageNumber, heroIndex, damage, currentHp, functionType, moveBackDistance, damagedPositionX,
              damagedPositionY, damagedPositionZ, trPosX, trPosY, trPosZ, desPosX, desPosY, desPosZ, functionTime,
              isCritical)
};

// Says only which unit freezes. There is no duration here, whereas REQUEST_BATTLE_ONDAMAGE has
// functionTime for its effect.
struct REQUEST_BATTLE_FREEZE : Request<REQUEST_BATTLE_FREEZE, Protocol::REQUEST_BATTLE_FREEZE, shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int64_t heroIndex = 0;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndex, addMessgae)
};

struct RESULT_BATTLE_FREEZE : Result<RESULT_BATTLE_FREEZE, Protocol::RESULT_BATTLE_FREEZE, shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  int64_t heroIndex = 0;
  WIRE_FIELDS(battleMessageNumber, heroIndex)
};

// Has damage and isCritical for the last blow but no currentHp, because the message type itself
// says that the unit is dead.
struct REQUEST_BATTLE_DIE : Request<REQUEST_BATTLE_DIE, Protocol::REQUEST_BATTLE_DIE, shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int64_t heroIndex = 0;
  int32_t damage = 0;
  bool isCritical = false;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndex, damage, isCritical, addMessgae)
};

struct RESULT_BATTLE_DIE : Result<RESULT_BATTLE_DIE, Protocol::RESULT_BATTLE_DIE, shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  int64_t heroIndex = 0;
  int32_t damage = 0;
  bool isCritical = false;

  WIRE_FIELDS(battleMessageNumber, heroIndex, damage, isCritical)
};

// The short form of REQUEST_BATTLE_ONDAMAGE: the same damage, currentHp and isCritical, without
// the function values and the points. A hit that has a side effect needs the long form.
struct REQUEST_BATTLE_ONDAMAGE_DEFAULTATTACK
    : Request<REQUEST_BATTLE_ONDAMAGE_DEFAULTATTACK, Protocol::REQUEST_BATTLE_ONDAMAGE_DEFAULTATTACK,
              shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int64_t heroIndex = 0;
  int32_t damage = 0;
  int32_t currentHp = 0;
  bool isCritical = false;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndex, damage, currentHp, isCritical, addMessgae)
};

struct RESULT_BATTLE_ONDAMAGE_DEFAULTATTACK
    : Result<RESULT_BATTLE_ONDAMAGE_DEFAULTATTACK, Protocol::RESULT_BATTLE_ONDAMAGE_DEFAULTATTACK, shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  int64_t heroIndex = 0;
  int32_t damage = 0;
  int32_t currentHp = 0;
  bool isCritical = false;

  WIRE_FIELDS(battleMessageNumber, heroIndex, damage, currentHp, isCritical)
};

// heroIndex is a unit that is already in the battle, while monsterID is a 32-bit number and no
// registry key. The new monster gets neither a key nor a point here; REQUEST_BATTLE_SPAWN_MONSTER
// has fields for both.
struct REQUEST_BATTLE_SUMMON_MONSTER
    : Request<REQUEST_BATTLE_SUMMON_MONSTER, Protocol::REQUEST_BATTLE_SUMMON_MONSTER, shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int64_t heroIndex = 0;
  int32_t monsterID = 0;
  float lifeTime = 0;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndex, monsterID, lifeTime, addMessgae)
};

struct RESULT_BATTLE_SUMMON_MONSTER
    : Result<RESULT_BATTLE_SUMMON_MONSTER, Protocol::RESULT_BATTLE_SUMMON_MONSTER, shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  int64_t heroIndex = 0;
  int32_t monsterID = 0;
  float lifeTime = 0;

  WIRE_FIELDS(battleMessageNumber, heroIndex, monsterID, lifeTime)
};

// Holds two 64-bit keys, heroIndex and unHideMonsterUID, which the compiler cannot tell apart.
// currentHp comes along, so the health after the change need not be worked out by the receiver.
struct REQUEST_BATTLE_RETURN_ORIGINAL_APPEARANCE
    : Request<REQUEST_BATTLE_RETURN_ORIGINAL_APPEARANCE, Protocol::REQUEST_BATTLE_RETURN_ORIGINAL_APPEARANCE,
              shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int64_t heroIndex = 0;
  int64_t unHideMonsterUID = 0;
  int32_t currentHp = 0;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, heroIndex, unHideMonsterUID, currentHp, addMessgae)
};

struct RESULT_BATTLE_RETURN_ORIGINAL_APPEARANCE
    : Result<RESULT_BATTLE_RETURN_ORIGINAL_APPEARANCE, Protocol::RESULT_BATTLE_RETURN_ORIGINAL_APPEARANCE,
             shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  int64_t heroIndex = 0;
  int64_t unHideMonsterUID = 0;
  int32_t currentHp = 0;

  WIRE_FIELDS(battleMessageNumber, heroIndex, unHideMonsterUID, currentHp)
};

// The one request here without a heroIndex or a list of them, as it brings in a new unit.
// monsterID and monsterUID differ by one letter but also in width, 32 against 64 bits, so storing
// the UID in an int32_t can cut it off.
struct REQUEST_BATTLE_SPAWN_MONSTER
    : Request<REQUEST_BATTLE_SPAWN_MONSTER, Protocol::REQUEST_BATTLE_SPAWN_MONSTER, shortMsgMaxLength> {
  WireText clientMessageName;
  int64_t hostUserUID = 0;
  int32_t monsterID = 0;
  int64_t monsterUID = 0;
  float spawnPointX = 0;
  float spawnPointY = 0;
  float spawnPointZ = 0;
  int32_t team = 0;
  WireText addMessgae;

  WIRE_FIELDS(clientMessageName, hostUserUID, monsterID, monsterUID, spawnPointX, spawnPointY, spawnPointZ, team,
              addMessgae)
};

// Keeps hostUserUID, which the other battle answers drop.
struct RESULT_BATTLE_SPAWN_MONSTER
    : Result<RESULT_BATTLE_SPAWN_MONSTER, Protocol::RESULT_BATTLE_SPAWN_MONSTER, shortMsgMaxLength> {
  int32_t battleMessageNumber = 0;
  int64_t hostUserUID = 0;
  int32_t monsterID = 0;
  int64_t monsterUID = 0;
  float spawnPointX = 0;
  float spawnPointY = 0;
  float spawnPointZ = 0;
  int32_t team = 0;

  WIRE_FIELDS(battleMessageNumber, hostUserUID, monsterID, monsterUID, spawnPointX, spawnPointY, spawnPointZ, team)
};

// Stands apart from the other answers here: it has no battleMessageNumber and names no unit. A
// speed that nobody sets goes out as 0, not as 1.
struct RESULT_SET_GAME_SPEED : Result<RESULT_SET_GAME_SPEED, Protocol::RESULT_SET_GAME_SPEED, shortMsgMaxLength> {
  float gameSpeed = 0;
  WIRE_FIELDS(gameSpeed)
};

}  // namespace MsgStruct
