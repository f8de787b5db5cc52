#include "ui/windows/window_stack.hpp"

#include <algorithm>

#include "content/global_propertie.hpp"
#include "content/loading_window.hpp"
#include "content/sound/sound_manager.hpp"
#include "engine/services/device.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/tween.hpp"
#include "net/requests/outcomes.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/global_method.hpp"
#include "ui/text/localization.hpp"
#include "ui/tutorial_runner.hpp"

namespace GlobalMethod {
namespace {

using Definition::Mode;

constexpr Vec3 restingScale{1, 1, 1};
constexpr Vec3 shrunkScale{0.9f, 0.9f, 1};
constexpr float effectSeconds = 0.24f;
constexpr float secondsBetweenCloses = 0.5f;

bool IsInLobby() { return GlobalPropertie::CurrentMode() == Mode::MainScene; }

// Both run in real time, since windows also open over a paused battle.
void Grow(Node& window) {
  window.SetLocalScale(shrunkScale);
  Tween::Scale(window, restingScale, effectSeconds).Eased(Ease::OutExpo).InRealTime();
}

Tween Shrink(Node& window) { return Tween::Scale(window, shrunkScale, effectSeconds).Eased(Ease::InExpo).InRealTime(); }

// From the last place, taking the window's place pushes the window in front of the dimmer.
void DimBehind(const Node& window) {
  bgBlack->MoveToLast();
  bgBlack->SetSiblingIndex(window.SiblingIndex());
}

Routine BlackBgMoveCo(Ref<Node> window, bool isOn) {
  co_await NextFrame();
  if (!bgBlack) co_return;
  auto& openWindows = instance->openWindowList;
  if (isOn && window) {
    if (window->root() != bgBlack->root()) {
      bgBlack->MoveToLast();
      co_return;
    }
    bgBlack->Show();
    DimBehind(*window);
    if (std::ranges::find(openWindows, window) == openWindows.end()) openWindows.push_back(window);
    co_return;
  }

  std::erase_if(openWindows, [&](const Ref<Node>& open) { return !open || open == window; });
  if (openWindows.empty()) {
    bgBlack->MoveToLast();
    bgBlack->Hide();
  } else {
    DimBehind(*std::ranges::max(openWindows, {}, [](const Ref<Node>& open) { return open->SiblingIndex(); }));
  }
}

Routine QuitOnceEndIsSentCo() {
  const double deadline = Time::PreciseRealNow() + endBeforeQuitSeconds;
  co_await Until([deadline] { return !ServerMessage::HoldsRunEnd() || Time::PreciseRealNow() >= deadline; });
  Application::Quit();
}

// With an end at stake, the question says what would be lost rather than asking twice.
void AskToQuit() {
  if (!ConfirmBox::instance) return;
  if (IsRunEndUnconfirmed()) return QuitGame();
  ConfirmBox::instance->Init(EndGameCB, BtnType::YesOrNo, Localization("ConfirmBox/종료"),
                             Localization("ConfirmBox/게임종료질의_문장"));
}

}  // namespace

void RegisterMoveBack(Node& window, std::function<void()> closeFn) {
  if (instance) instance->uICloserStack.Push({window.id(), window, std::move(closeFn)});
}

void RemoveUiCloseStack(const Node& window) {
  if (instance) instance->uICloserStack.Remove(window.id());
}

void OpenFunc(Node& window, bool isScailAnimation) {
  SoundManager::PlayUISound(SoundManager::UI::Open);
  if (isScailAnimation) Grow(window);
  if (!IsInLobby() || !bgBlack) return;
  bgBlack->Show();
  // At once as well, or the window would be drawn dimmed, and miss its taps, for a frame.
  if (window.root() == bgBlack->root()) DimBehind(window);
  BlackBgMove(window, true);
}

void CloseFunc(Node& window, bool isScaleAnimation) {
  SoundManager::PlayUISound(SoundManager::UI::Close);
  const auto hide = [&window] {
    window.Hide();
    BlackBgMove(window, false);
  };
  if (isScaleAnimation) {
    Shrink(window).Then(hide);
  } else {
    hide();
  }
}

void OpenFncGlobal(Node& window) {
  SoundManager::PlayUISound(SoundManager::UI::Open);
  if (IsInLobby()) {
    Grow(window);
  } else {
    window.SetLocalScale(restingScale);  // its last close in the lobby left it shrunk
  }
}

void CloseFncGlobal(Node& window) {
  SoundManager::PlayUISound(SoundManager::UI::Close);
  if (IsInLobby()) {
    Shrink(window).Then([&window] { window.Hide(); });
  } else {
    window.Hide();
  }
}

void BlackBgMove(Node& window, bool isOn) {
  if (IsInLobby() && instance) instance->Start(BlackBgMoveCo(window, isOn));
}

void MoveBack() {
  if (const Ref<TutorialRunner> tutorial = TutorialRunner::instance) {
    if (tutorial->IsActiveDialogWindow()) return tutorial->MessageReadDialogue();
    if (tutorial->HoldsTheScreen()) return;
    // Its battles close what is open, such as the chat, but offer no menu that would leave the lesson.
    if (tutorial->IsInOwnBattle()) return void(instance->uICloserStack.Pop());
  }
  if (instance->uICloserStack.Pop()) return;

  switch (GlobalPropertie::CurrentMode()) {
    case Mode::Stage:
    case Mode::Arena:
    case Mode::Raid:
    case Mode::DefendingChanmpion:
    case Mode::Mine:
    case Mode::EliteArena:
    case Mode::Survival:
    case Mode::GuildWar: return ingameMenuWanted.Raise();
    case Mode::MainScene:
    case Mode::Title: return AskToQuit();
    default: return;
  }
}

Routine AllUIClose(std::function<void()> callback) {
  while (instance->uICloserStack.Count() > 0) {
    instance->uICloserStack.Pop();
    co_await Seconds(secondsBetweenCloses);
  }
  if (callback) callback();
}

void EndGameCB(QueryType answer) {
  if (answer == QueryType::Yes) QuitGame();
}

// The one box may be showing something the player still needs, such as the call to reconnect: staying puts it back.
// A second close while the question stands, in whichever words, asks nothing more.
void AskToQuitBeforeEndIsConfirmed(Staying staying) {
  std::optional<QuestionBox::Asked> replaced = ConfirmBox::instance->Asking();
  const auto isQuestion = [&](const std::string& term) { return replaced->contents == Localization(term); };
  if (replaced && (isQuestion(Staying{}.questionTerm) || isQuestion(staying.questionTerm))) return;
  const std::string question = Localization(staying.questionTerm);
  const auto answered = [then = std::move(staying.then), replaced = std::move(replaced)](QueryType answer) {
    if (answer == QueryType::Yes) return Application::Quit();
    if (replaced && ConfirmBox::instance) ConfirmBox::instance->Init(*replaced);
    if (then) then();
  };
  ConfirmBox::instance->Init(answered, BtnType::YesOrNo, Localization("ConfirmBox/종료"), question);
}

void QuitOnNoCB(QueryType answer) {
  if (answer == QueryType::No) QuitGame();
}

bool IsBattleEndUnconfirmed() { return battleEnd.isUnconfirmed && battleEnd.isUnconfirmed(); }

bool IsRunEndUnconfirmed() { return IsBattleEndUnconfirmed() || ServerMessage::AwaitsRunEnd(); }

// Without the common box, as at the title, there is no battle whose end could be at stake.
void QuitGame(Staying staying) {
  if (instance && instance->quitAfterEnd) return Application::Quit();
  if (!ConfirmBox::instance || !IsRunEndUnconfirmed()) return Application::Quit();
  if (IsBattleEndUnconfirmed() && battleEnd.askBeforeQuitting) return battleEnd.askBeforeQuitting(std::move(staying));
  AskToQuitBeforeEndIsConfirmed(std::move(staying));
}

// The battle stands still meanwhile, with nothing to tap: the player is told that the game is on its way out.
void QuitOnceEndIsSent() {
  if (!instance) return Application::Quit();
  if (instance->quitAfterEnd) return;
  instance->quitAfterEnd = instance->Start(QuitOnceEndIsSentCo());
  if (instance->quitAfterEnd && LoadingWindow::instance) {
    LoadingWindow::instance->Init(true, Localization("Message/QuittingAsDefeat"));
  }
}

}  // namespace GlobalMethod
