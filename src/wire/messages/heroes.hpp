// Making heroes and making them stronger.
#pragma once

#include "wire/message.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/system_time.hpp"

namespace MsgStruct {

// Names the hero only. Which soul stone is involved is first seen in the answer, by soulStoneUID.
struct REQUEST_HERO_ENCHANT : Request<REQUEST_HERO_ENCHANT, Protocol::REQUEST_HERO_ENCHANT> {
  int64_t heroUID = 0;
  WIRE_FIELDS(heroUID)
};

struct RESULT_HERO_ENCHANT : Result<RESULT_HERO_ENCHANT, Protocol::RESULT_HERO_ENCHANT> {
  int64_t heroUID = 0;
  int32_t enchantLv = 0;
  int64_t soulStoneUID = 0;
  int32_t soulStoneCount = 0;

  WIRE_FIELDS(heroUID, enchantLv, soulStoneUID, soulStoneCount)
};

struct REQUEST_HERO_SKILL_UPGRADE : Request<REQUEST_HERO_SKILL_UPGRADE, Protocol::REQUEST_HERO_SKILL_UPGRADE> {
  int64_t heroUID = 0;
  int32_t skillIndex = 0;
  WIRE_FIELDS(heroUID, skillIndex)
};

// Has no skill level, unlike enchantLv in RESULT_HERO_ENCHANT. The receiver has to work out the
// new level for heroUID and skillIndex itself.
struct RESULT_HERO_SKILL_UPGRADE : Result<RESULT_HERO_SKILL_UPGRADE, Protocol::RESULT_HERO_SKILL_UPGRADE> {
  int64_t heroUID = 0;
  int32_t skillIndex = 0;
  int32_t remainGold = 0;
  int32_t remainSkillPoint = 0;
  SYSTEMTIME lastSkillPointChargeTime;

  WIRE_FIELDS(heroUID, skillIndex, remainGold, remainSkillPoint, lastSkillPointChargeTime)
};

struct REQUEST_AWAKE_PIECE_RELEASE : Request<REQUEST_AWAKE_PIECE_RELEASE, Protocol::REQUEST_AWAKE_PIECE_RELEASE> {
  int64_t heroUID = 0;
  int32_t pieceNumber = 0;
  WIRE_FIELDS(heroUID, pieceNumber)
};

// Has no heroUID or pieceNumber field of its own, so the caller should keep those it sent.
struct RESULT_AWAKE_PIECE_RELEASE : Result<RESULT_AWAKE_PIECE_RELEASE, Protocol::RESULT_AWAKE_PIECE_RELEASE> {
  AwakeInfo awakeInfo;
  ItemInfo awakePieceInfo;
  WIRE_FIELDS(awakeInfo, awakePieceInfo)
};

// Names a soul stone item and no hero, as the hero only comes into being with the answer, in
// earnedHeroInfo.
struct REQUEST_RELEASE_HERO : Request<REQUEST_RELEASE_HERO, Protocol::REQUEST_RELEASE_HERO> {
  int64_t soulStoneItemUID = 0;
  WIRE_FIELDS(soulStoneItemUID)
};

struct RESULT_RELEASE_HERO : Result<RESULT_RELEASE_HERO, Protocol::RESULT_RELEASE_HERO> {
  ItemInfo soulStoneItemInfo;
  HeroInfo earnedHeroInfo;
  WIRE_FIELDS(soulStoneItemInfo, earnedHeroInfo)
};

// Has no count, so one request stands for one use of the item.
struct REQUEST_USE_EXP_ITEM : Request<REQUEST_USE_EXP_ITEM, Protocol::REQUEST_USE_EXP_ITEM> {
  int64_t heroUID = 0;
  int64_t expItemUID = 0;
  WIRE_FIELDS(heroUID, expItemUID)
};

// Brings the whole HeroInfo, but no field for the item used, unlike RESULT_HERO_ENCHANT with its
// soulStoneCount.
struct RESULT_USE_EXP_ITEM : Result<RESULT_USE_EXP_ITEM, Protocol::RESULT_USE_EXP_ITEM> {
  HeroInfo heroInfo;
  int32_t addExp = 0;
  WIRE_FIELDS(heroInfo, addExp)
};

}  // namespace MsgStruct
