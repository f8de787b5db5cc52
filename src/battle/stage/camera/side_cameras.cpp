/*
 * Hands the screen to a close-up rig for a timed sweep round a unit, and positions the mini-map's
 * viewport. The rig is switched on two frames before the battle cameras go off, and at the end
 * both are swapped back within one frame. MoveCameraCo reads InGameCamara::instance, so the battle
 * camera must exist by then.
 */
#include "battle/stage/camera/side_cameras.hpp"

#include "battle/stage/camera/in_game_camara.hpp"
#include "battle/units/monster_fsm.hpp"
#include "engine/animation/animator.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"

namespace {

constexpr float sweepSeconds = 2.5f;
constexpr int zoomOutSteps = 10;

void EnableBattleCameras(bool enable) {
  InGameCamara::instance->mainCamera->SetEnabled(enable);
  InGameCamara::instance->ingameUiCamera->SetEnabled(enable);
}

}  // namespace

void DirectionCamera::OnCreate() {
  instance = this;
  EnableRig(false);
}

void DirectionCamera::EnableRig(bool enable) {
  myCamera->SetEnabled(enable);
  animator->SetEnabled(enable);
}

Routine DirectionCamera::MoveCameraCo(Ref<MonsterFSM> unit) {
  node().SetPosition(unit->GetHeadTransform()->position());
  node().SetRotation(unit->node().rotation());
  EnableRig(true);
  co_await NextFrame();
  animator->Play("New State");
  co_await NextFrame();

  animator->Play("SkillDirection");
  EnableBattleCameras(false);
  co_await Seconds(sweepSeconds);

  animator->Stop();
  EnableRig(false);
  EnableBattleCameras(true);
  // The main view opens out from 3 to 4.8 degrees in steps of 0.2, which softens the cut back from
  // the close-up.
  for (int i = 0; i < zoomOutSteps; ++i) {
    InGameCamara::instance->mainCamera->fieldOfView = 3 + 0.2f * static_cast<float>(i);
    co_await Seconds(0.01f);
  }
}

void MiniMapCamera::OnStart() {
  const Vec2 screen = Screen::Size();
  Vec4& viewport = Get<Camera>()->viewport;
  // The shift grows with the screen's width: 1600 by 900 gives -0.02625, and a square screen gives
  // 0.
  viewport.x = (screen.x - screen.y) * -0.06f / screen.x;
  viewport.y = 0.482f;
}
