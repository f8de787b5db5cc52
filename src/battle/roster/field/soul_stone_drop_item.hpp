// A dropped soul stone, which flies to the selected hero and announces itself.
#pragma once

#include "engine/scene/component.hpp"

class SoulStoneDropItem : public Component {
 public:
  VYR_COMPONENT(SoulStoneDropItem, Component, getEffect);

  void Init(int soulStoneID) { Start(FlyCo(soulStoneID)); }

 private:
  Routine FlyCo(int soulStoneID);

  Template getEffect;
};
