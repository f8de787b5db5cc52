/*
 * Attaches ground marks to units, and keeps the selection mark unique through static references.
 */
#include "battle/roster/effects/marks.hpp"

namespace {

void LayUnder(Node& mark, Node& unit, float height) {
  mark.SetParent(unit);
  mark.SetLocalPosition({0, height, 0});
  mark.SetLocalRotation(noRotation);
}

}  // namespace

void AttackTargetIcon::Init(Node& hero) {
  LayUnder(node(), hero, 0.01f);
  node().SetLocalScale(1);
}

void CharacterSelectedMark::Init(Node& unit) {
  // The comparison with `this` lets the same mark move to another unit without destroying itself.
  if (previousMark && previousMark != this) previousMark->FuncDestroy();
  instance = previousMark = this;
  // Slightly higher than the target icon's 0.01, so that the two do not lie in one plane under the
  // same unit.
  LayUnder(node(), unit, 0.02f);
}
