/*
 * Keeps the map's dungeon button on today's dungeon for the map's difficulty. A refresh of the
 * map's buttons or the turn of the day runs Init, which looks the dungeon up again, and a press
 * hands its id to the stage window.
 */
#include "lobby/modes/day_of_week_dungeon_button.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "lobby/map/hunt_window.hpp"
#include "lobby/stages/stage_info_window.hpp"
#include "net/requests/stages.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/restricted_content.hpp"
#include "ui/player/game_day.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"

using namespace Definition;

void DayOfWeekDungeonButton::OnAttach() {
  instance = this;
  Listen(HuntWindow::buttonsRefreshed, [this] { Init(HuntWindow::instance->difficulty); });
  Listen(GlobalMethod::dayTurned, &DayOfWeekDungeonButton::FollowDay);
}

// Yesterday's dungeon is closed to entry, also in an entry window that stands open on it.
void DayOfWeekDungeonButton::FollowDay() {
  // A map that is absent or closed needs no redraw, and its difficulty could not be read without
  // an instance.
  if (!HuntWindow::instance || !HuntWindow::instance->node().IsShown()) return;
  // Has to be taken before Init, which may replace stageAttribute. The window is matched by row
  // address, not by id.
  const StageAttribute* yesterdays = stageAttribute;
  Init(HuntWindow::instance->difficulty);
  const Ref<StageInfoWindow> window = StageInfoWindow::instance;
  const bool isOpenOnIt = window && window->node().IsShown() && window->stageAttribute == yesterdays;
  // If Init kept the same dungeon, the open window is left untouched.
  if (isOpenOnIt && stageAttribute != yesterdays) window->Init(stageAttribute->id, false);
}

void DayOfWeekDungeonButton::Init(Difficulty difficulty) {
  if (const StageAttribute* today = ServerMessage::TodaysDungeon(difficulty)) stageAttribute = today;
  node().SetShown(stageAttribute != nullptr);
  if (!stageAttribute) return;

  const std::string title = Localization(Format("Stage/Stage{0}Title", stageAttribute->stageNumber));
  titleText->SetText(Format("{0}\n-{1}-", title, GlobalMethod::DifficultToString(difficulty)));
  buttonImage->SetSprite(AssetBundleLoader::LoadSprite(stageAttribute->bubbleIcon));
}

void DayOfWeekDungeonButton::MessageOpen() {
  // The content switch is tested on the press, so a switched-off dungeon can still show its
  // button.
  if (!stageAttribute || !PassesContentSwitch("EnableDayofweekDungeon")) return;
  StageInfoWindow::instance->Init(stageAttribute->id, true);
}
