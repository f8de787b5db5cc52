/*
 * Writes a fixed set of items and runes straight into the client's own records, then puts one item
 * and one rune on a hero. A worn thing is recorded on both sides, in the hero's slot list and in
 * the thing's own record, and the two must agree. Give sizes the slot lists before anything is
 * worn, and the signed-in client calls it before saving the state that it restores for each input.
 */
#include "tests/fuzz/fuzz_records.hpp"

#include "engine/services/game_service.hpp"
#include "engine/services/settings.hpp"
#include "net/server_message.hpp"
#include "wire/definition/heroes.hpp"
#include "wire/definition/items.hpp"

namespace FuzzRecords {
namespace {

using namespace MsgStruct;

constexpr int kRuneSlots = 2;
constexpr int kSwordID = 21101, kArmourID = 22001, kLeonSoulStoneID = 25001, kPotionID = 27001, kKeyID = 26001;
constexpr int kWaterRuneID = 40101, kOtherRuneID = 40102;
constexpr int kStack = 10;

void GiveItem(int64_t uid, int itemID, int count) {
  ItemInfo item(itemID, count);
  item.uID = uid;
  ServerMessage::StoreItem(item);
}

void GiveRune(int64_t uid, int runeID) {
  RuneInfo rune(runeID);
  rune.uid = uid;
  // The owner is read from the player's record, which must hold the uid by now.
  rune.ownerUID = ServerMessage::instance->clientInfo.uID;
  ServerMessage::StoreRune(rune);
}

// Positions count from one and the list from zero, so position 1 fills element 0. The list must
// already reach that far, as the index is not checked.
void Wear(int64_t heroUID, int64_t itemUID, int32_t position) {
  ServerMessage::instance->heroInfoMap[heroUID].equipedItemUIDs[position - 1] = itemUID;
  ItemInfo& item = ServerMessage::instance->itemInfoMap[itemUID];
  item.uidHero = heroUID;
  item.position = position;
}

void WearRune(int64_t heroUID, int64_t runeUID, int32_t position) {
  ServerMessage::instance->heroInfoMap[heroUID].equipedRuneUIDs[position - 1] = runeUID;
  RuneInfo& rune = ServerMessage::instance->runeInfoMap[runeUID];
  rune.ownerHeroUID = heroUID;
  rune.position = position;
}

}  // namespace

void Give() {
  auto& heroes = ServerMessage::instance->heroInfoMap;
  for (auto entry = heroes.begin(); entry != heroes.end(); ++entry) {
    HeroInfo& held = entry.value();
    // New lists replace the old ones, with uid 0 in each slot for nothing worn.
    held.equipedItemUIDs = std::vector<int64_t>(Definition::ITEM_HEROEQUIP_POSITION_MAX);
    held.awakedPieceUIDs = std::vector<int64_t>(Definition::ITEM_AWAKE_POSITION_MAX);
    // Skills start at level 1, not 0.
    held.skillLevels = std::vector<int32_t>(Definition::HERO_SKILL_INDEX_MAX, 1);
    held.equipedRuneUIDs = std::vector<int64_t>(kRuneSlots);
  }
  GiveItem(sword, kSwordID, 1);
  GiveItem(armour, kArmourID, 1);
  GiveItem(soulStone, kLeonSoulStoneID, kStack);
  GiveItem(potion, kPotionID, kStack);
  GiveItem(key, kKeyID, 1);
  GiveRune(runeWorn, kWaterRuneID);
  GiveRune(runeSpare, kOtherRuneID);
  // Comes after the item is stored, because Wear changes the record found under its uid.
  Wear(hero, sword, static_cast<int32_t>(Definition::EquipPart::Weapon));
  WearRune(hero, runeWorn, 1);
  // Linking the account asks the game service for a token first, and the request goes out only with one. Signed in
  // here, the service answers every input alike, not the first one otherwise.
  Settings::Override("gameServiceToken", "fuzz");
  GameService::Current().Activate({.requestIdToken = true});
  GameService::Current().Authenticate({});
}

}  // namespace FuzzRecords
