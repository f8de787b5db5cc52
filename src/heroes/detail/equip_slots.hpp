// The equipment and rune slots of the hero detail window. A tap opens the inventory for that slot.
#pragma once

#include "engine/scene/component.hpp"

class Image;
class Label;
struct Face;

class EquipSlot : public Component {
 public:
  VYR_COMPONENT(EquipSlot, Component, baseSlotImage);

  // With the uid 0 the slot is empty.
  void Init(int number, int64_t uid);
  // Lets what was just put on drop into place.
  void PlayEquipEffect();

 protected:
  int slotNumber = 0;

 private:
  virtual Face FaceOfWorn(int64_t uid) const = 0;

  Sprite baseSlotImage;
  Child<Image> itemIcon{this, "Icon"};
  Child<Image> activeSlot{this, "GradeBg"};
  Child<Label> enchantLevelText{this, "Count"};
  int64_t wornUID = 0;
};

class EquipItemSlot : public EquipSlot {
 public:
  VYR_COMPONENT(EquipItemSlot, EquipSlot, MessageShowItemInfo);

  void MessageShowItemInfo();

 private:
  Face FaceOfWorn(int64_t uid) const override;
};

class EquipRuneSlot : public EquipSlot {
 public:
  VYR_COMPONENT(EquipRuneSlot, EquipSlot, MessageShowRuneInfo);

  void MessageShowRuneInfo();

 private:
  Face FaceOfWorn(int64_t uid) const override;
};
