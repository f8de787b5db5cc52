/*
 * Draws an equipment or rune slot from the uid worn in it, and opens the inventory for it. `Init`
 * stores the slot's number and uid, on which the effect and the tap handlers depend, and leaves
 * the picture of a worn piece to the subclass's `FaceOfWorn`.
 */
#include "heroes/detail/equip_slots.hpp"

#include "engine/time/tween.hpp"
#include "heroes/detail/hero_info_window.hpp"
#include "heroes/inventory/faces.hpp"
#include "heroes/inventory/inventory_window.hpp"
#include "net/server_message.hpp"

namespace {

constexpr float dropScale = 1.8f;
constexpr float dropSeconds = 0.5f;
constexpr float redrawDelay = 0.1f;

}  // namespace

void EquipSlot::Init(int number, int64_t uid) {
  slotNumber = number;
  wornUID = uid;
  const Face face = uid == 0 ? Face{.frame = baseSlotImage} : FaceOfWorn(uid);
  face.Draw(*itemIcon, *activeSlot, *enchantLevelText);
}

void EquipSlot::PlayEquipEffect() {
  node().SetLocalScale(dropScale);
  Tween::Scale(node(), Vec3(1), dropSeconds).Eased(Ease::InExpo);
  // `InExpo` starts slowly: after 0.1 of 0.5 s it has covered about 2^-8 of its way, so the slot
  // is redrawn while still close to 1.8 times its size.
  Tween::After(node(), redrawDelay, [this] { Init(slotNumber, wornUID); });
}

void EquipItemSlot::MessageShowItemInfo() {
  InventoryWindow::instance->ShowEquipItemMode(slotNumber, HeroInfoWindow::instance->heroInfo());
}

Face EquipItemSlot::FaceOfWorn(int64_t uid) const { return FaceOf(ServerMessage::ItemInfoMap(uid)); }

void EquipRuneSlot::MessageShowRuneInfo() {
  InventoryWindow::instance->ShowEquipRuneMode(slotNumber, HeroInfoWindow::instance->heroInfo());
}

Face EquipRuneSlot::FaceOfWorn(int64_t uid) const {
  const MsgStruct::RuneInfo rune = ServerMessage::RuneInfoMap(uid);
  Face face = FaceOf(rune);
  // Unlike the lists, a slot gives no level to a rune below the first, such as one that it cannot find.
  if (rune.lv <= 0) face.mark.clear();
  return face;
}
