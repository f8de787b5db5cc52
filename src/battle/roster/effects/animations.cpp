/*
 * Runs texture-sheet playback, short scale and colour shows, slash clips and a camera shake,
 * mostly as routines that wait between steps. Sheet playback starts from a lifecycle hook or from
 * `StartAnimation`; each step goes through `ShowCell`, and `Finish` then settles what becomes of
 * the node. The slash player gathers its drawables and animator in `OnCreate`, and `SlashCo`
 * relies on them at each show.
 */
#include "battle/roster/effects/animations.hpp"

#include "base/numbers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/mesh.hpp"
#include "engine/time/tween.hpp"
#include "ui/colors.hpp"

void ManualAnimatedUV::OnCreate() {
  if (!playOnAwake) return;
  sheet->textureOffset = sheet->textureScale = Vec2(0);
  StartAnimation(wholeTime);
}

void ManualAnimatedUV::OnShow() {
  if (playOnEnable) StartAnimation(wholeTime);
}

// With 4 by 4 cells, a share of 0.5 gives cell 8, the first of the third row.
void ManualAnimatedUV::SetUVIndexPercent(float share) {
  ShowCell(Truncate(static_cast<float>(colCount) * share * static_cast<float>(rowCount)));
}

void ManualAnimatedUV::ShowCell(int cell) {
  const int column = cell % colCount, row = cell / colCount;
  const Vec2 uvSize = 1.f / Vec2(colCount, rowCount);
  // Rows count from the top but the offset grows upward, so the row is flipped. In a 4 by 4 sheet,
  // cell 5 is column 1, row 1, and gets the offset (0.25, 0.5).
  sheet->textureOffset = Vec2(column, rowCount - 1 - row) * uvSize;
  sheet->textureScale = uvSize;
  sheet->billboard = billboarding;
}

Routine ManualAnimatedUV::RunCo(float time) {
  sheet->SetEnabled(true);
  if (waitTime > 0) co_await Seconds(waitTime);

  const int cells = rowCount * colCount;
  // `time` covers one forward pass; a pingpong cycle has twice the steps and lasts twice as long.
  const float timePerTexture = time / static_cast<float>(cells);
  int cycles = 0;
  // The first cycle runs even without `loop`. With it, `loopCount` is the total number of cycles,
  // so 0 and 1 both give one.
  do {
    for (int step = 0; step < (pingpong ? 2 * cells : cells); ++step) {
      // With 16 cells, steps 0 to 15 show cells 0 to 15, and steps 16 to 31 lead from 15 back to
      // 0, so the last cell shows twice in a row.
      ShowCell(step < cells ? step : 2 * cells - 1 - step);
      co_await Seconds(timePerTexture);
    }
  } while (loop && ++cycles < loopCount);
  Finish();
}

void ManualAnimatedUV::Finish() {
  // A pooled node is not destroyed here, but the next line can still hide it.
  if (destroyToEnd && !usePoolObject) (destroyRoot ? *node().root() : node()).Destroy();
  if (renderOffToEnd) (renderOffParent ? *node().parent() : node()).Hide();
}

void SimpleEffectAnimation::OnShow() {
  // The scale pulse starts at each show, while the tint is set going once, in `OnStart`.
  if (effectType == EffectType::NextPartMark) Start(NextPartMarkCo());
}

void SimpleEffectAnimation::OnStart() {
  switch (effectType) {
    case EffectType::Shield:
      node().SetLocalScale(2);
      Tween::Scale(node(), Vec3(1), 0.24f).Eased(Ease::OutExpo);
      break;
    case EffectType::Defence: Start(DefenceCo()); break;
    case EffectType::NextPartMark: Tween::Tint(node(), DataType::colorTr20, 1).PingPong(); break;
    case EffectType::ShiledSphere: break;
  }
}

void SimpleEffectAnimation::OnFrame() {
  if (effectType == EffectType::ShiledSphere) node().Find("Sphere")->Turn(Vec3(0.5f));
}

Routine SimpleEffectAnimation::DefenceCo() {
  const auto glow = [SphereMat = node().Find<Mesh>("Sphere")](int alpha) {
    SphereMat->color = Color::Bytes(50, 58, 34, alpha);
  };
  for (int alpha = 0; alpha <= 200; alpha += 50) {
    glow(alpha);
    co_await Seconds(0.01f);
  }
  // Alpha falls from 250 to 18 in 30 steps of 0.03 seconds, about 0.9 seconds in all, after a rise
  // of only five short steps.
  for (int alpha = 250; alpha >= 18; alpha -= 8) {
    glow(alpha);
    co_await Seconds(0.03f);
  }
  node().Destroy();
}

Routine SimpleEffectAnimation::NextPartMarkCo() {
  for (bool shrinks = true;; shrinks = !shrinks) {
    Tween::Scale(node(), Vec3(shrinks ? 0.7f : 1), 1);
    // Matches the tween's one second, so that each scaling ends before the opposite one begins.
    co_await Seconds(1);
  }
}

void SlashAnimationControler::OnCreate() {
  meshRenderers = node().GetAllBelow<Drawable>();
  _animation = node().GetBelow<Animator>();
  if (!_animation || _animation->DefaultClip().empty()) return;
  clipName = _animation->DefaultClip();
  _animation->speed = animationSpeed;
}

void SlashAnimationControler::ShowMeshes(bool show) {
  for (const auto& mesh : meshRenderers) mesh->SetEnabled(show);
}

Routine SlashAnimationControler::SlashCo() {
  if (isReverseY) node().SetLocalRotation(FromYaw(180));
  // Keeps the slash out of sight during the start delay, though its node is already shown.
  ShowMeshes(false);
  if (animationStartTime > 0) co_await Seconds(animationStartTime);
  ShowMeshes(true);
  if (_animation) _animation->PlayDefault();
  // A clip of 1 second at speed 2 hides the node after 0.5 seconds. `animationSpeed` must not be
  // 0, as it is the divisor here.
  co_await Seconds(_animation ? _animation->ClipLength(clipName) / _animation->speed : 0);
  node().Hide();
}

void CameraShake::ShakeCamera() { CamerShakeAnimator->Play("CameraShakeTrigger"); }
