// The root of the windows that every scene shares.
#pragma once

#include "engine/scene/component.hpp"

class GlobalUI : public Component {
 public:
  VYR_COMPONENT(GlobalUI, Component);
  static inline Ref<GlobalUI> instance;

 private:
  void OnCreate() override;
};
