/*
 * Shows a circle that grows to a skill's reach and follows its unit until it is hidden, either on
 * request, by a timer or by the unit's death. Hiding it also disarms the waiting skill in
 * ControlManager, so a skill has to be armed after such a call, not before it.
 */
#include "battle/stage/control/show_attack_range.hpp"

#include "battle/stage/control/control_manager.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "engine/render/drawable.hpp"

namespace {

constexpr float growSeconds = 0.14f;
constexpr float fadeSeconds = 0.2f;
constexpr float autoHideSeconds = 1;

}  // namespace

void ShowAttackRange::OnCreate() {
  instance = this;
  circle->Hide();
}

void ShowAttackRange::Init(int skillIndex, Ref<MonsterFSM> monsterFsm, bool isHide) {
  const AttackCasePtr skill = monsterFsm->monsterAttack->Case(AttackIndex{skillIndex});
  // An unknown skill leaves a circle that is already showing as it was.
  if (!skill) return;

  // What is left of the last showing must not take this one away.
  Tween::CancelAll(*circle);
  ResetCircle(0.1f);
  // Starts almost at nothing and grows to the range itself: a range of 6 ends at scale 6.
  circle->SetLocalScale(0.1f);
  circle->Show();
  Tween::Scale(circle, Vec3(skill->attackableRange), growSeconds);
  Tween::Fade(circle, 1, fadeSeconds);
  // The timer belongs to the circle, so the CancelAll of a later showing or hiding drops it too.
  if (isHide) Tween::After(circle, autoHideSeconds, [this] { hideAll(); });
  Restart(_FollowHeroCo, FollowHeroCo(monsterFsm));
}

Routine ShowAttackRange::FollowHeroCo(Ref<MonsterFSM> unit) {
  while (unit && unit->state() != UnitState::Die) {
    circle->SetPosition(unit->position());
    co_await NextFrame();
  }
  hideAll();
}

void ShowAttackRange::hideAll() {
  // Stands before the early return because a skill can be armed while no circle is showing.
  if (ControlManager::instance) ControlManager::instance->skillMode = ControlManager::SkillMode::None;
  if (!circle->IsSelfShown()) return;

  Tween::CancelAll(*circle);
  Tween::Fade(circle, 0, fadeSeconds).Then([this] {
    // Following stops only now, so the circle stays with a moving unit while it fades.
    _FollowHeroCo.Stop();
    ResetCircle(1);
    circle->Hide();
  });
}

void ShowAttackRange::ResetCircle(float alpha) {
  showSprite->Get<Drawable>()->color = Colors::white.WithAlpha(alpha);
  circle->SetLocalPosition(Vec3(0));
}
