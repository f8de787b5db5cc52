// The notice that a soul stone was picked up.
#pragma once

#include "engine/scene/component.hpp"

class Image;
class Label;
class Opacity;

// Stays hidden between items. SetInstance has to be called before others can reach it through the
// instance.
class GetNotify : public Component {
 public:
  VYR_COMPONENT(GetNotify, Component, SetInstance);
  static inline Ref<GetNotify> instance;

  void SetInstance();
  void Init(int itemID);

 private:
  Routine FadeOutCo();

  Child<Image> itemIcon{this, "ItemMask/ItemIcon"};
  Child<Label> getMessage{this, "GetMessage"};
  Child<Opacity> canvasGroup{this, ""};
  // The running wait, kept so that the next Init can replace it.
  RoutineHandle AniCo;
};
