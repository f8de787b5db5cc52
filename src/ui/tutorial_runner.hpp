// What the levels below the lobby may ask of the running tutorial.
#pragma once

#include "engine/scene/component.hpp"

class TutorialRunner : public Component {
 public:
  // Absent while no tutorial runs.
  static inline Ref<TutorialRunner> instance;

  // Whether the tutorial spares this hero the next hit.
  virtual bool IsDodge(int64_t heroUID, float hpRatio) const = 0;
  virtual bool IsActiveDialogWindow() const = 0;
  virtual void MessageReadDialogue() = 0;
  // Whether the battle that runs is one of the tutorial's own, the only ones where its rules hold.
  virtual bool IsInOwnBattle() const = 0;
  // Whether it points at a control or holds taps back, so that nothing may change the screen under it.
  virtual bool HoldsTheScreen() const = 0;

  int step = 0;
  int currentIndex = 0;
};
