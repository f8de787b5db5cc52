/*
 * Puts the marker where a move was ordered and picks its look by whether the selected hero can
 * move. The refusal runs on two tweens and hides the marker itself when the fade ends.
 */
#include "battle/stage/control/move_mark.hpp"

#include "battle/stage/control/control_manager.hpp"
#include "battle/units/monster_fsm.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/drawable.hpp"

void MoveMark::ShowMarkToPoint(Vec3 desPosition) {
  // A fade left from an earlier refusal would otherwise hide the new mark halfway.
  dontMoveMarkLeanId.Cancel();
  dontMoveMarkID.Cancel();
  node().Show();
  node().SetPosition(desPosition);

  const Ref<MonsterFSM> hero = ControlManager::SelectedHero();
  // Having no selected hero counts as being unable to move.
  const bool canMove = hero && hero->EnableMove();
  landMark->SetShown(canMove);
  dontMoveMark->SetShown(!canMove);
  if (!canMove) return ShowRefusal();
  landMark->Get<Animator>()->PlayDefault();
}

void MoveMark::ShowRefusal() {
  // The last refusal left the cross enlarged and transparent, so both are reset.
  dontMoveMark->SetLocalScale(0.5f);
  dontMoveMark->Get<Drawable>()->color = Colors::white;
  dontMoveMarkLeanId = Tween::Scale(dontMoveMark, Vec3(0.66f), 0.4f).PingPong();
  // The fade ends 0.7 seconds in and has to stop the pulse, which swings back and forth on its
  // own.
  dontMoveMarkID = Tween::Fade(dontMoveMark, 0, 0.6f).Delayed(0.1f).Then([this] {
    dontMoveMarkLeanId.Cancel();
    Hide();
  });
}

void MoveMark::Hide() {
  node().SetPosition(Vec3(0));
  node().Hide();
}
