/*
 * Counts the battle's time down about once a second and ends the battle as a loss when none is
 * left. StartClock launches ClockCo, which measures from the stage's startTime, passes the rest to
 * ShowRemaining and calls TimeOver unless the battle has already ended. In Survival, TimeOver
 * kills the selected hero instead of calling EndGame itself.
 */
#include "battle/stage/hud/play_time_group.hpp"

#include "base/numbers.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/hud_looks.hpp"
#include "battle/stage/hud/ingame_ui.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/global_propertie.hpp"
#include "content/sound/sound_manager.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/label.hpp"
#include "ui/text/localization.hpp"

namespace {

constexpr float warningSeconds = 10;

}  // namespace

void PlayTimeGroup::StartClock() {
  node().Show();
  playTime = Time::Now() - StagePropertie::instance->startTime;
  Restart(ClockCo_, ClockCo());
}

Routine PlayTimeGroup::ClockCo() {
  co_await NextFrame();
  playTimeText->color = Colors::white;

  const Ref<StagePropertie> stage = StagePropertie::instance;
  // Looks a second ahead because playTime dates from before the wait. With a limit of 60, a tick
  // at 58.5 passes, the next reads 59.5, and the clock ends near 60.5.
  while (playTime + 1 < stage->maxPlayTime) {
    playTime = Time::Now() - stage->startTime;
    ShowRemaining(std::max(0.f, stage->maxPlayTime - playTime));
    co_await Seconds(1);
  }
  playTimeText->color = Colors::red;
  playTimeText->SetText("00:00");
  if (!stage->isSendEndBattle) TimeOver();
}

void PlayTimeGroup::ShowRemaining(float seconds) {
  playTimeText->SetText(Format("{0:00}:{1:00}", Truncate(seconds / 60), Truncate(std::fmod(seconds, 60))));
  if (seconds >= warningSeconds) return;

  playTimeText->color = Colors::red;
  Pop(playTimeText->node(), 1.4f, 1, 0.2f);
  // The value falls with the time left: 0.95 at nine seconds, 0.5 at zero.
  if (SoundManager::instance) SoundManager::instance->Timeout(0.5f + seconds * 0.05f);
}

void PlayTimeGroup::TimeOver() {
  if (GlobalPropertie::CurrentMode() == Definition::Mode::Survival) {
    if (const Ref<MonsterFSM> hero = ControlManager::SelectedHero()) hero->SetState(UnitState::Die);
    return;
  }
  for (const Ref<MonsterFSM>& unit : MonsterFSM::All()) {
    unit->SetState(UnitState::Idle);
    unit->SetEnableControl(false);
  }
  StageResult::instance->SetReasonFail(Localization("Basic/TimeOver"));
  IngameUI::instance->EndGame(false);
}
