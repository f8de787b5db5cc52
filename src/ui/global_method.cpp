/*
 * Keeps one host alive across scenes, which starts routines for the free helpers and looks at the
 * back key and the game day every frame. The first host registers itself in
 * `GlobalMethod::instance`. Once the design tables exist, it also gathers the soul stone IDs that
 * the look-ups read.
 */
#include "ui/global_method.hpp"

#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/input/input.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/windows/window_stack.hpp"

namespace {

Routine DelayExecuteCo(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void GlobalMethodHost::OnCreate() {
  // A later host steps aside, so the state held by the first one survives.
  if (GlobalMethod::instance) {
    SetEnabled(false);
    Remove();
    return;
  }
  GlobalMethod::instance = this;
  infoText = node().Find("InfoText");
  node().KeepAcrossScenes();
}

void GlobalMethodHost::OnStart() { Start(CollectSoulStonesCo()); }

void GlobalMethodHost::OnFrame() {
  const bool isPlaying = GlobalPropertie::CurrentMode() != Definition::Mode::None;
  if (isPlaying && Input::WasKeyPressed(Key::Escape)) GlobalMethod::MoveBack();
  GlobalMethod::WatchGameDay();
}

Routine GlobalMethodHost::CollectSoulStonesCo() {
  co_await Until([] { return GlobalData::instance != nullptr; });
  soulStoneIDList = GlobalMethod::GetSoulStoneIDList();
}

void GlobalMethod::DelayExecuteFn(float delayTime, std::function<void()> executeFn) {
  // An empty action is dropped here, since calling an empty `std::function` throws.
  if (instance && executeFn) instance->Start(DelayExecuteCo(delayTime, std::move(executeFn)));
}
