/*
 * Asks the server to equip, unequip and enchant, and carries the answers into the player state. A
 * worn piece is recorded on both sides, in the hero's slot list and as wearer and position on the
 * piece itself, so the handlers change the two together. An equip answer that names a slot the
 * hero lacks is refused before any record changes. Signals go out after the records are done.
 */
#include "net/requests/equipment.hpp"

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "net/request.hpp"
#include "net/server_message.hpp"
#include "ui/player/wallet.hpp"
#include "wire/messages/items.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;

// The detail for the log: `NoSlot(12, "item", 7)` gives "hero 12 has no item slot 7".
std::string NoSlot(int64_t heroUID, std::string_view kind, int32_t slot) {
  return Format("hero {0} has no {1} slot {2}", heroUID, kind, slot);
}

// Positions count from 1 and the list from 0, so position 3 writes index 2. The position is
// widened before the subtraction, which therefore cannot overflow. A null hero, or an index that
// `HasIndex` rejects, changes nothing.
void SetSlot(HeroInfo* hero, WireList<int64_t> HeroInfo::* slots, int32_t position, int64_t uid) {
  const int64_t index = int64_t{position} - 1;
  if (hero && HasIndex(hero->*slots, index)) (hero->*slots)[index] = uid;
}

// Hero 0 at position 0 stands for a piece that nobody wears. A null piece is skipped, so callers
// pass a lookup's result on unchecked.
void SetWearer(ItemInfo* item, int64_t heroUID, int32_t position) {
  if (!item) return;
  item->uidHero = heroUID;
  item->position = position;
}

void SetWearer(RuneInfo* rune, int64_t heroUID, int32_t position) {
  if (!rune) return;
  rune->ownerHeroUID = heroUID;
  rune->position = position;
}

void ResultHeroEquipItem(const RESULT_HERO_EQUIP_ITEM& answer) {
  constexpr Protocol kAnswer = RESULT_HERO_EQUIP_ITEM::protocol;
  // Must come before the first write: `RefuseAnswer` is only for answers that have changed nothing
  // yet.
  if (!HasPlace(answer.heroUID, &HeroInfo::equipedItemUIDs, answer.slotIndex)) {
    return RefuseAnswer(kAnswer, "ConfirmBox/HeroLacksThePlace", NoSlot(answer.heroUID, "item", answer.slotIndex));
  }
  HeroInfo* hero = HeldHero(answer.heroUID, kAnswer);
  SetSlot(hero, &HeroInfo::equipedItemUIDs, answer.slotIndex, answer.equipedItemUID);
  SetWearer(HeldItem(answer.equipedItemUID, kAnswer), answer.heroUID, answer.slotIndex);
  // The slot already holds the new item, so only the old item's own record is left to clear.
  SetWearer(HeldItem(answer.unEquipItemUID, kAnswer), 0, 0);
  equipmentChanged.Raise();
  itemEquipped.Raise(answer.slotIndex);
}

void ResultHeroEquipRune(const RESULT_HERO_EQUIP_RUNE& answer) {
  constexpr Protocol kAnswer = RESULT_HERO_EQUIP_RUNE::protocol;
  if (!HasPlace(answer.heroUID, &HeroInfo::equipedRuneUIDs, answer.slotIndex)) {
    return RefuseAnswer(kAnswer, "ConfirmBox/HeroLacksThePlace", NoSlot(answer.heroUID, "rune", answer.slotIndex));
  }
  HeroInfo* hero = HeldHero(answer.heroUID, kAnswer);
  SetSlot(hero, &HeroInfo::equipedRuneUIDs, answer.slotIndex, answer.equipedRuneUID);
  SetWearer(HeldRune(answer.equipedRuneUID, kAnswer), answer.heroUID, answer.slotIndex);
  equipmentChanged.Raise();
  runeEquipped.Raise(answer.slotIndex);
}

void ResultHeroUnequipItem(const RESULT_HERO_UNEQUIP_ITEM& answer) {
  constexpr Protocol kAnswer = RESULT_HERO_UNEQUIP_ITEM::protocol;
  if (ItemInfo* item = HeldItem(answer.itemUID, kAnswer)) {
    // The answer names only the item, so its own record tells where it was worn. The slot must be
    // cleared before `SetWearer` wipes that: an item at position 3 of hero 12 first empties index
    // 2 there, and only then becomes 0 and 0.
    SetSlot(HeldHero(item->uidHero, kAnswer), &HeroInfo::equipedItemUIDs, item->position, 0);
    SetWearer(item, 0, 0);
  }
  equipmentChanged.Raise();
  itemUnequipped.Raise();
}

void ResultHeroUnequipRune(const RESULT_HERO_UNEQUIP_RUNE& answer) {
  constexpr Protocol kAnswer = RESULT_HERO_UNEQUIP_RUNE::protocol;
  if (RuneInfo* rune = HeldRune(answer.runeUID, kAnswer)) {
    SetSlot(HeldHero(rune->ownerHeroUID, kAnswer), &HeroInfo::equipedRuneUIDs, rune->position, 0);
    SetWearer(rune, 0, 0);
  }
  // Outside the condition, so the crystals follow the server even when the rune is not held.
  GlobalMethod::SetCrystal(answer.remainCrystal);
  equipmentChanged.Raise();
  runeUnequipped.Raise();
}

void ResultEnchantRune(const RESULT_ENCHANT_RUNE& answer, const std::vector<int64_t>& materialList) {
  GlobalMethod::SetGold(answer.remainGold);
  // A copy, which `StoreRune` puts back once level and experience are set. The signal passes on
  // this copy.
  RuneInfo rune = RuneInfoMap(answer.runeUID);
  if (HeldRune(answer.runeUID, RESULT_ENCHANT_RUNE::protocol)) {
    rune.lv = answer.runeLv;
    rune.exp = answer.runeExp;
    StoreRune(rune);
  }
  // The materials come from the request, which is why the handler is given the list.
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

// It costs crystals, and the rune is worn until the answer, so it is asked once.
void RequestHeroUnequipRune(int64_t runeUID) {
  AskOnce(REQUEST_HERO_UNEQUIP_RUNE{.runeUID = runeUID}, ResultHeroUnequipRune);
}

void RequestEnchantRune(int64_t runeUID, const std::vector<int64_t>& materialList) {
  // The list is captured by value, because the caller's may be gone when the answer comes. A
  // lambda with a capture does not convert to a function pointer, so the answer type is named to
  // pick the `std::function` form.
  Ask<RESULT_ENCHANT_RUNE>(
      REQUEST_ENCHANT_RUNE{.enchantRuneUID = runeUID, .materialRuneUIDList = materialList},
      [materialList](const RESULT_ENCHANT_RUNE& answer) { ResultEnchantRune(answer, materialList); });
}

}  // namespace ServerMessage
