// An arrow that runs ahead of the selected hero, again and again, towards a far target.
#pragma once

#include "engine/scene/component.hpp"

class NavigationArrow : public Component {
 public:
  VYR_COMPONENT(NavigationArrow, Component);
  static inline Ref<NavigationArrow> instance;

  void Init(Ref<Node> targetTr);
  void EndNavigate();

 private:
  void OnAttach() override { instance = this; }
  void OnLateFrame() override;
  Routine NavigateCo(Ref<Node> target);

  Child<> arrowIcon{this, "arrowIcon"};
  RoutineHandle navigation;
};
