/*
 * Opens the way into a mine in two steps. The map button compares the player's progress with the
 * mine's opening stage, and a click passes its id to the window. The window shows cost, condition
 * and plays, redraws the plays when the day turns or the player signs in, and ends in the choice
 * of a deck.
 */
#include "lobby/modes/mine_entry.hpp"

#include "content/tables/global_data.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect.hpp"
#include "lobby/map/hunt_window.hpp"
#include "lobby/map/map_markers.hpp"
#include "lobby/map/stage_button.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/stages.hpp"
#include "net/server_message.hpp"
#include "ui/player/game_day.hpp"
#include "ui/text/localization.hpp"

using namespace Definition;

namespace {

constexpr float lockedSize = 70;
// Shown by Init and passed on by MessageNext, so the window and the deck choice follow one
// condition.
constexpr EntryCondition minersOnly = EntryCondition::OnlyWarrior;

}  // namespace

void MineButton::OnAttach() { Listen(HuntWindow::buttonsRefreshed, &MineButton::RefreshInfo); }

void MineButton::RefreshInfo() {
  const MineAttribute* mine = GlobalData::instance->MineAttributeMap(stageId);
  // An id without a table row counts as locked. With an opening stage of 12, a result of 12 opens
  // the mine and 11 does not.
  const bool isOpen = mine && HuntWindow::SetEnableStage(Difficulty::Normal) >= mine->openStageNumber;
  button->SetEnabled(isOpen);
  mapIcon->color = isOpen ? Colors::white : StageButton::lockedColor;
  Get<Rect>()->SetSize(Vec2(isOpen ? StageButton::playableSize : lockedSize));
}

void MineButton::MessageClick() { MineInfoWindow::instance->Init(stageId); }

void MineInfoWindow::OnAttach() {
  instance = this;
  // The day's turn gives the plays back, and a sign-in after a lost entry brings the server's count.
  const auto redraw = [this] {
    // Both signals can come before any mine was opened, when mineAttribute is still null.
    if (node().IsShown() && mineAttribute) SetPlayCount(*mineAttribute);
  };
  Listen(GlobalMethod::dayTurned, redraw);
  Listen(ServerMessage::signedIn, redraw);
}

void MineInfoWindow::Init(int stageId) {
  const MineAttribute* mine = GlobalData::instance->MineAttributeMap(stageId);
  // An unknown id leaves the window and its former mine as they were.
  if (!mine) return;
  mineAttribute = mine;
  BeginEntry(Mode::Mine, stageId);

  SetGetableItemInfo(MINE_ITEM_GROUP_ID);
  SetEntryCondition(minersOnly);
  titleText->SetText(Localization("Basic/Mine"));
  stageName->SetText(Localization("Basic/Mine") + ToText(mine->id));
  stageExplain->SetText(Localization("Stage/MineExplain"));
  useStamina->SetText(ToText(mine->useStamina));
  SetPlayCount(*mine);
  if (MapSelectArrow::instance) MapSelectArrow::instance->Init(0);
}

void MineInfoWindow::SetPlayCount(const MineAttribute& mine) {
  // The refresh must come before the count is read, or the old day's plays would be shown. A mine
  // without a maximum skips it.
  if (mine.maxPlayCount > 0) ServerMessage::RefreshMinePlayCount(mine.id);
  ShowPlayCount(ServerMessage::MineInfoMap(mine.id).todayPlayCount, mine.maxPlayCount);
}

void MineInfoWindow::MessageNext() { ChooseDeck(Mode::Mine, mineAttribute->useStamina, minersOnly); }
