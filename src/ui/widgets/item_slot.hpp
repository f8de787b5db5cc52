// An item's icon on the background of its grade, with a count and a tool tip: the part `item-slot`.
#pragma once

#include "engine/scene/component.hpp"

class Image;
class Label;
class Mask;
struct ItemAttribute;

class ItemSlot : public Component {
 public:
  VYR_COMPONENT(ItemSlot, Component);

  ItemSlot();

  // A single item shows no count.
  void Show(const ItemAttribute& item, int count = 1);
  void Clear();

 private:
  void MarkSoulStone(bool isSoulStone);

  Child<Mask> mask;
  Child<Image> background;
  Child<Image> icon;
  Child<Label> countText;
  Child<> soulStoneOutLine{this, "SoulStoneOutLine"};
};
