// The ring under the selected hero's current target.
#pragma once

#include "engine/scene/component.hpp"

// ControlManager looks this component up when it is created and fills in the instance.
class NearestEnemyMark : public Component {
 public:
  VYR_COMPONENT(NearestEnemyMark, Component);
  static inline Ref<NearestEnemyMark> instance;

  void SetIndstance() { instance = this; }
  void SetParentTransform(Ref<Node> monsterTr, float size);

  // Empty while nothing is marked; OnLateFrame checks it before each move.
  Ref<Node> targetTr;

 private:
  void OnLateFrame() override;

  // Carries the size, while the ring below it is only shown and hidden.
  Child<> tr{this, "Tr"};
  Child<> ring{this, "Tr/NearestEnemyMark"};
};
