// Heroes and what they wear.
#pragma once

#include "wire/definition/combat.hpp"
#include "wire/values.hpp"

namespace MsgStruct {

struct HeroInfo {
  int64_t uID = 0;
  int32_t iD = 0;  // its row among the monsters
  int64_t ownerUID = 0;
  int32_t lv = 0;
  int32_t exp = 0;
  int32_t enchantLv = 0;
  int32_t isNew = 0;
  WireList<int64_t> equipedItemUIDs;  // by slot; in all three lists of uids, 0 is an empty slot
  WireList<int64_t> awakedPieceUIDs;
  WireList<int32_t> skillLevels;
  WireList<int64_t> equipedRuneUIDs;

  WIRE_FIELDS(uID, iD, ownerUID, lv, exp, enchantLv, isNew, equipedItemUIDs, awakedPieceUIDs, skillLevels,
              equipedRuneUIDs)
};

struct ItemInfo {
  static constexpr int bonusStatSlots = 5;

  ItemInfo() = default;
  // An item that nobody owns, as a tool tip describes it.
  ItemInfo(int32_t iD, int32_t count)
      : iD(iD), count(count), addStatTypes(bonusStatSlots), addStatValues(bonusStatSlots) {}

  int64_t uID = 0;
  int64_t uidHero = 0;  // its wearer, or 0
  int32_t position = 0;
  int32_t iD = 0;
  int32_t count = 0;
  int32_t grade = 0;  // an ItemGrade
  int32_t enchantLv = 0;
  WireList<Definition::Stat> addStatTypes;
  WireList<float> addStatValues;  // one for each of addStatTypes

  WIRE_FIELDS(uID, uidHero, position, iD, count, grade, enchantLv, addStatTypes, addStatValues)
};

struct RuneInfo {
  RuneInfo() = default;
  // A fresh rune that nobody owns.
  explicit RuneInfo(int32_t runeID) : runeID(runeID), lv(1) {}

  int64_t uid = 0;
  int64_t ownerUID = 0;
  int64_t ownerHeroUID = 0;  // its wearer, or 0
  int32_t runeID = 0;
  int32_t lv = 0;
  int32_t exp = 0;
  int32_t position = 0;

  WIRE_FIELDS(uid, ownerUID, ownerHeroUID, runeID, lv, exp, position)
};

struct AwakeInfo {
  int64_t uID = 0;
  int64_t uidHero = 0;
  int32_t Position = 0;
  WIRE_FIELDS(uID, uidHero, Position)
};

}  // namespace MsgStruct
