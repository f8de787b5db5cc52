#include "net/requests/equipment.hpp"

#include "base/numbers.hpp"
#include "net/request.hpp"
#include "net/server_message.hpp"
#include "ui/player/wallet.hpp"
#include "wire/messages/items.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;

// False, with nothing changed, when the player has no such hero or the hero no such slot.
bool SetSlot(int64_t heroUID, WireList<int64_t> HeroInfo::* slots, int32_t position, int64_t uid) {
  auto hero = instance->heroInfoMap.find(heroUID);
  const int64_t index = int64_t{position} - 1;
  if (hero == instance->heroInfoMap.end() || !HasIndex(hero->second.*slots, index)) return false;
  (hero.value().*slots)[index] = uid;
  return true;
}

void SetWearer(ItemInfo& item, int64_t heroUID, int32_t position) {
  item.uidHero = heroUID;
  item.position = position;
}

void SetWearer(RuneInfo& rune, int64_t heroUID, int32_t position) {
  rune.ownerHeroUID = heroUID;
  rune.position = position;
}

void ResultHeroEquipItem(const RESULT_HERO_EQUIP_ITEM& answer) {
  auto& items = instance->itemInfoMap;
  ItemInfo& item = items.at(answer.equipedItemUID);
  if (!SetSlot(answer.heroUID, &HeroInfo::equipedItemUIDs, answer.slotIndex, answer.equipedItemUID)) return;
  SetWearer(item, answer.heroUID, answer.slotIndex);
  if (items.contains(answer.unEquipItemUID)) SetWearer(items.at(answer.unEquipItemUID), 0, 0);
  equipmentChanged.Raise();
  itemEquipped.Raise(answer.slotIndex);
}

void ResultHeroEquipRune(const RESULT_HERO_EQUIP_RUNE& answer) {
  RuneInfo& rune = instance->runeInfoMap.at(answer.equipedRuneUID);
  if (!SetSlot(answer.heroUID, &HeroInfo::equipedRuneUIDs, answer.slotIndex, answer.equipedRuneUID)) return;
  SetWearer(rune, answer.heroUID, answer.slotIndex);
  equipmentChanged.Raise();
  runeEquipped.Raise(answer.slotIndex);
}

void ResultHeroUnequipItem(const RESULT_HERO_UNEQUIP_ITEM& answer) {
  ItemInfo& item = instance->itemInfoMap.at(answer.itemUID);
  SetSlot(item.uidHero, &HeroInfo::equipedItemUIDs, item.position, 0);
  SetWearer(item, 0, 0);
  equipmentChanged.Raise();
  itemUnequipped.Raise();
}

void ResultHeroUnequipRune(const RESULT_HERO_UNEQUIP_RUNE& answer) {
  RuneInfo& rune = instance->runeInfoMap.at(answer.runeUID);
  SetSlot(rune.ownerHeroUID, &HeroInfo::equipedRuneUIDs, rune.position, 0);
  SetWearer(rune, 0, 0);
  GlobalMethod::SetCrystal(answer.remainCrystal);
  equipmentChanged.Raise();
  runeUnequipped.Raise();
}

void ResultEnchantRune(const RESULT_ENCHANT_RUNE& answer, const std::vector<int64_t>& materialList) {
  RuneInfo rune = instance->runeInfoMap.at(answer.runeUID);
  GlobalMethod::SetGold(answer.remainGold);
  rune.lv = answer.runeLv;
  rune.exp = answer.runeExp;
  StoreRune(rune);
  for (int64_t uid : materialList) instance->runeInfoMap.erase(uid);
  runeEnchanted.Raise(rune);
}

}  // namespace

void RequestHeroEquipItem(int64_t heroUID, int32_t slotIndex, int64_t itemUID) {
  Ask(REQUEST_HERO_EQUIP_ITEM{.heroUID = heroUID, .slotIndex = slotIndex, .itemUID = itemUID}, ResultHeroEquipItem);
}

void RequestHeroEquipRune(int64_t heroUID, int32_t slotIndex, int64_t runeUID) {
  Ask(REQUEST_HERO_EQUIP_RUNE{.heroUID = heroUID, .slotIndex = slotIndex, .runeUID = runeUID}, ResultHeroEquipRune);
}

void RequestHeroUnequipItem(int64_t itemUID) {
  Ask(REQUEST_HERO_UNEQUIP_ITEM{.itemUID = itemUID}, ResultHeroUnequipItem);
}

void RequestHeroUnequipRune(int64_t runeUID) {
  Ask(REQUEST_HERO_UNEQUIP_RUNE{.runeUID = runeUID}, ResultHeroUnequipRune);
}

void RequestEnchantRune(int64_t runeUID, const std::vector<int64_t>& materialList) {
  Ask<RESULT_ENCHANT_RUNE>(
      REQUEST_ENCHANT_RUNE{.enchantRuneUID = runeUID, .materialRuneUIDList = materialList},
      [materialList](const RESULT_ENCHANT_RUNE& answer) { ResultEnchantRune(answer, materialList); });
}

}  // namespace ServerMessage
