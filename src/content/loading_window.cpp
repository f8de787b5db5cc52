#include "content/loading_window.hpp"

#include "content/global_propertie.hpp"
#include "engine/time/random.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/text/localization.hpp"

namespace {

constexpr int tipCount = 33;
constexpr float dimmed = 0.5f;
constexpr float degreesPerFrame = 7;
constexpr float fadeSeconds = 1;
constexpr float watchdogSeconds = 4;

}  // namespace

LoadingWindow::LoadingWindow()
    : bgBlack(this, "UI/BackGround"),
      loadingIcon(this, "UI/LoadingIcon"),
      tipTextBg(this, "UI/TipTextBg"),
      loadingText(this, "UI/LoadingText"),
      tipText(this, "UI/TipText") {}

void LoadingWindow::Init(bool showBlackBG, const std::string& showMessage) {
  isInit = true;
  ++showCount;
  if (GlobalPropertie::CurrentMode() == Definition::Mode::None) return;

  // Every answer starts a fade, which must not take the next wait down with it.
  closing.Stop();
  Tween::CancelAll(*uI);
  node().Show();
  isDark = showBlackBG;
  uI->SetShown(showBlackBG);
  ResetColors(showBlackBG ? dimmed : 0);
  bgBlack->takesPointer = true;
  Restart(animation, showBlackBG ? PlayAnimationCo() : Routine());

  const int tip = Random::Range(1, tipCount + 1);
  tipText->SetText(showMessage.empty() ? Localization(Format("Tip/Tip{0}", tip)) : showMessage);
  Start(WatchdogCo());
}

void LoadingWindow::CloseWindow() {
  if (isSceneLoading) return;
  isInit = false;
  if (!closing) closing = Start(CloseCo());
}

void LoadingWindow::InitSceneLoading(bool showBlackBG) {
  Init(showBlackBG);
  isSceneLoading = true;
}

void LoadingWindow::EndSceneLoading() {
  isSceneLoading = false;
  CloseWindow();
}

void LoadingWindow::StandAside(bool isAside) { uI->SetShown(isDark && !isAside); }

void LoadingWindow::ResetColors(float darkness) {
  bgBlack->color = Colors::black.WithAlpha(darkness);
  loadingIcon->color = tipTextBg->color = loadingText->color = tipText->color = Colors::white;
}

Routine LoadingWindow::PlayAnimationCo() {
  while (true) {
    co_await NextFrame();
    loadingIcon->node().Turn(Axis::forward * degreesPerFrame);
  }
}

// A wait is given up by its connection alone, which keeps what never left and reports what was lost: a quiet spell
// before the wait, such as a battle, or a long answer on a slow link, must not cut it.
Routine LoadingWindow::WatchdogCo() {
  co_await Seconds(watchdogSeconds);
  CloseWindow();
}

Routine LoadingWindow::CloseCo() {
  ResetColors(dimmed);
  bgBlack->takesPointer = false;  // the player need not sit out the fade
  Tween::Tint(uI, Colors::clear, fadeSeconds);
  co_await Seconds(fadeSeconds);
  node().Hide();
}
