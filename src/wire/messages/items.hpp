// Selling, enchanting and wearing items and runes.
#pragma once

#include "wire/definition/combat.hpp"
#include "wire/definition/items.hpp"
#include "wire/message.hpp"

namespace MsgStruct {

// Pairs each action on an item or rune with its reply: a REQUEST_ struct goes out and the RESULT_
// struct of the same name comes back, each bound to its Protocol id by the second template
// argument. WIRE_FIELDS names the members that travel and their order, so reordering or inserting
// one changes the layout for both ends. Uids are 64-bit and start at 0; enum members carry {} so
// that an unset one is zero instead of indeterminate.
struct REQUEST_SELL_ITEM : Request<REQUEST_SELL_ITEM, Protocol::REQUEST_SELL_ITEM> {
  WireMap<int64_t, int32_t> sellCountMap;  // how many, by uid
  Definition::ItemType itemType{};
  WIRE_FIELDS(sellCountMap, itemType)
};

struct RESULT_SELL_ITEM : Result<RESULT_SELL_ITEM, Protocol::RESULT_SELL_ITEM> {
  int32_t GetGold = 0;
  int32_t CurrUserGold = 0;
  WIRE_FIELDS(GetGold, CurrUserGold)
};

struct REQUEST_ENCHANT_ITEM : Request<REQUEST_ENCHANT_ITEM, Protocol::REQUEST_ENCHANT_ITEM> {
  int64_t enchantItemUID = 0;
  int64_t enchantStoneUID = 0;
  WIRE_FIELDS(enchantItemUID, enchantStoneUID)
};

struct RESULT_ENCHANT_ITEM : Result<RESULT_ENCHANT_ITEM, Protocol::RESULT_ENCHANT_ITEM> {
  int64_t itemUID = 0;
  bool isSuccess = false;
  // Look at isSuccess before using the stat: a failed enchant arrives in this same struct, and a
  // zero here is not marked as missing.
  Definition::Stat addStatType{};
  float addStatValue = 0;

  WIRE_FIELDS(itemUID, isSuccess, addStatType, addStatValue)
};

struct REQUEST_ENCHANT_RUNE : Request<REQUEST_ENCHANT_RUNE, Protocol::REQUEST_ENCHANT_RUNE> {
  int64_t enchantRuneUID = 0;
  WireList<int64_t> materialRuneUIDList;
  WIRE_FIELDS(enchantRuneUID, materialRuneUIDList)
};

struct RESULT_ENCHANT_RUNE : Result<RESULT_ENCHANT_RUNE, Protocol::RESULT_ENCHANT_RUNE> {
  int64_t runeUID = 0;
  int32_t runeLv = 0;
  int32_t runeExp = 0;
  int32_t remainGold = 0;

  WIRE_FIELDS(runeUID, runeLv, runeExp, remainGold)
};

struct REQUEST_HERO_EQUIP_ITEM : Request<REQUEST_HERO_EQUIP_ITEM, Protocol::REQUEST_HERO_EQUIP_ITEM> {
  int64_t heroUID = 0;
  int32_t slotIndex = 0;
  int64_t itemUID = 0;
  WIRE_FIELDS(heroUID, slotIndex, itemUID)
};

struct RESULT_HERO_EQUIP_ITEM : Result<RESULT_HERO_EQUIP_ITEM, Protocol::RESULT_HERO_EQUIP_ITEM> {
  bool isSuccess = false;
  int64_t heroUID = 0;
  int64_t equipedItemUID = 0;
  int32_t slotIndex = 0;
  // Equipping item 901 over item 900 gives equipedItemUID 901 and unEquipItemUID 900. In a free
  // slot the latter stays 0, so test for 0 before looking the old item up.
  int64_t unEquipItemUID = 0;  // what the slot held before, or 0

  WIRE_FIELDS(isSuccess, heroUID, equipedItemUID, slotIndex, unEquipItemUID)
};

struct REQUEST_HERO_UNEQUIP_ITEM : Request<REQUEST_HERO_UNEQUIP_ITEM, Protocol::REQUEST_HERO_UNEQUIP_ITEM> {
  // No hero or slot is sent, so the receiver has to find the wearer from the item alone.
  int64_t itemUID = 0;
  WIRE_FIELDS(itemUID)
};

struct RESULT_HERO_UNEQUIP_ITEM : Result<RESULT_HERO_UNEQUIP_ITEM, Protocol::RESULT_HERO_UNEQUIP_ITEM> {
  int64_t itemUID = 0;
  WIRE_FIELDS(itemUID)
};

struct REQUEST_HERO_EQUIP_RUNE : Request<REQUEST_HERO_EQUIP_RUNE, Protocol::REQUEST_HERO_EQUIP_RUNE> {
  int64_t heroUID = 0;
  int32_t slotIndex = 0;
  int64_t runeUID = 0;
  WIRE_FIELDS(heroUID, slotIndex, runeUID)
};

struct RESULT_HERO_EQUIP_RUNE : Result<RESULT_HERO_EQUIP_RUNE, Protocol::RESULT_HERO_EQUIP_RUNE> {
  int64_t heroUID = 0;
  int64_t equipedRuneUID = 0;
  int32_t slotIndex = 0;
  // The rune uid comes before the slot here, while the request has the slot first, so one list
  // cannot stand in for the other.
  WIRE_FIELDS(heroUID, equipedRuneUID, slotIndex)
};

struct REQUEST_HERO_UNEQUIP_RUNE : Request<REQUEST_HERO_UNEQUIP_RUNE, Protocol::REQUEST_HERO_UNEQUIP_RUNE> {
  int64_t runeUID = 0;
  WIRE_FIELDS(runeUID)
};

struct RESULT_HERO_UNEQUIP_RUNE : Result<RESULT_HERO_UNEQUIP_RUNE, Protocol::RESULT_HERO_UNEQUIP_RUNE> {
  int64_t runeUID = 0;
  // Taking off a rune reports the crystals left; taking off an item has no such field.
  int32_t remainCrystal = 0;
  WIRE_FIELDS(runeUID, remainCrystal)
};

}  // namespace MsgStruct
