/*
 * Shows the guild war's map and keeps it current. `Init` starts a routine that requests the tiles
 * at once and then every 300 seconds. Each answer restarts the countdown if it carries a valid
 * end, drops the tiles that can't be shown, marks the exposed ones and restarts the layout, which
 * builds the cells over several frames. The tiles read the flag and reward switches through
 * `instance`, and the preferences keep both between openings.
 */
#include "social/war/guild_war_window.hpp"

#include "base/format.hpp"
#include "content/tables/global_data.hpp"
#include "engine/services/preferences.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "net/requests/guild.hpp"
#include "net/requests/guild_war.hpp"
#include "net/server_message.hpp"
#include "ui/player/wallet.hpp"
#include "ui/widgets/looks.hpp"
#include "ui/windows/lobby_menus.hpp"

namespace {

using MsgStruct::GuildWarTileInfo;

constexpr const char* flagToggleKey = "GuildWarFlagToggle";
constexpr const char* rewardToggleKey = "GuildWarRewardToggle";
constexpr float refreshSeconds = 300;
constexpr Vec2 tilePitch{130, 95};
constexpr Vec2 mapMargins{145, 210};
constexpr int maxColumn = 256;  // bounds the blanks that one stray position can ask for

// Compares with 0 and not 1, because in C++ the remainder of a negative odd number is -1.
bool IsOdd(int row) { return row % 2 != 0; }

bool IsShownOnTheMap(const GuildWarTileInfo& tile) {
  const GuildWarTileAttribute* row = GlobalData::instance->GuildWarTileAttributeMap(tile.tileID);
  return row && IsWithinReach(*row, ServerMessage::instance->clientInfo.accountLevel) && tile.positionX <= maxColumn;
}

}  // namespace

void GuildWarWindow::OnAttach() {
  SetInstance();
  Listen(Lobby::Opened(LobbyMenu::GuildWar), &GuildWarWindow::Init);
  // `Init` shows the window, so without this check a change in the war's state would open it
  // unasked.
  Listen(ServerMessage::guildWarInfoChanged, [this] {
    if (node().IsShown()) Init();
  });
  Listen(ServerMessage::guildWarTilesReceived, &GuildWarWindow::ResultGuildWarTileList);
  Listen(ServerMessage::guildWarRewardReceived, &GuildWarWindow::ResultGuildWarReward);
}

void GuildWarWindow::SetInstance() {
  instance = this;
  GuildWarTileInfoWindow::instance = tileInfoWindow;
  GuildWarRewardWindow::instance = rewardWindow;
}

void GuildWarWindow::Init() {
  node().Show();
  Restart(mapRefresh, RefreshMapCo());
  if (ServerMessage::instance->guildInfo.uid == 0) ServerMessage::RequestGuildInfo();

  showFlagToggle = Preferences::GetInt(flagToggleKey) != 0;
  showRewardToggle = Preferences::GetInt(rewardToggleKey) != 0;
  ShowToggles();

  const bool hasReward = ServerMessage::instance->guildWarInfo.availableReward;
  btnReward->SetShown(hasReward);
  MainSceneUI::instance->ShowNewIcon(*btnReward, hasReward);
}

void GuildWarWindow::MessageClose() {
  PopupWindow::MessageClose();
  // The layout must stop before the cells are cleared, or a routine waiting between two rows would
  // go on adding cells to the emptied list.
  layout.Stop();
  DestroyTileList();
  Lobby::Opened(LobbyMenu::Battle).Raise(0);
}

Routine GuildWarWindow::RefreshMapCo() {
  while (true) {
    ServerMessage::RequestGuildWarTileList();
    co_await Seconds(refreshSeconds);
  }
}

// At the round's end it asks for the next one's map and for the reward, a little late so that the server has begun it.
// An end that had passed already asks for nothing, so that a server that is slow to begin a round is not pressed.
Routine GuildWarWindow::CountdownCo(DateTime endTime) {
  const bool wasRunning = endTime > ServerMessage::Now();
  while (endTime > ServerMessage::Now()) {
    const TimeSpan left = endTime - ServerMessage::Now();
    endTimeText->SetText(Format("{0:00}h {1:00}m {2:00}s", left.Hours(), left.Minutes(), left.Seconds()));
    co_await Seconds(1);
  }
  endTimeText->SetText("");
  if (!wasRunning) co_return;
  co_await Seconds(1);
  ServerMessage::RequestGuildWarInfo();
  // The answer to the new map request carries an end time of its own, which restarts this
  // countdown.
  Restart(mapRefresh, RefreshMapCo());
}

void GuildWarWindow::ResultGuildWarTileList(const Tiles& tiles, const MsgStruct::SYSTEMTIME& endTime) {
  // An end that is no date leaves the countdown as it was, and the map is drawn all the same.
  if (const std::optional<DateTime> end = endTime.ReadDateTime()) Restart(countdown, CountdownCo(*end));
  // Filtering is finished before any edge is judged, so a tile whose lower neighbour was dropped
  // counts as exposed.
  Tiles retained;
  for (const auto& [uid, tile] : tiles) {
    if (IsShownOnTheMap(tile)) retained[uid] = tile;
  }
  guildWarTileDetailInfoList.clear();
  for (const auto& [uid, tile] : retained) guildWarTileDetailInfoList.push_back({tile, IsEndTile(tile, retained)});
  RefreshGuildWarTileList();
}

bool GuildWarWindow::IsEndTile(const GuildWarTileInfo& tile, const Tiles& tiles) {
  const auto hasTileBelow = [&](int column) {
    return std::ranges::any_of(tiles, [&](const auto& entry) {
      return entry.second.positionY == tile.positionY + 1 && entry.second.positionX == column;
    });
  };
  // Odd rows sit half a cell to the left, so the two cells below depend on the row. Column 3 of
  // row 1 rests on columns 2 and 3 of row 2, while column 3 of row 2 rests on columns 3 and 4 of
  // row 3.
  const int lowerLeft = IsOdd(tile.positionY) ? tile.positionX - 1 : tile.positionX;
  return !hasTileBelow(lowerLeft) || !hasTileBelow(lowerLeft + 1);
}

// One row a frame.
Routine GuildWarWindow::LayoutCo() {
  DestroyTileList();
  FitMap();
  int row = 1;
  int column = 0;
  // The loop walks a copy, because the member list can be cleared and refilled while this routine
  // waits for a frame. The tiles must come sorted by row and then by column, or the gaps are
  // counted wrongly.
  for (const GuildWarTileDetailInfo& detail : std::vector(guildWarTileDetailInfoList)) {
    if (detail.positionY > row) {
      co_await NextFrame();
      row = detail.positionY;
      column = 0;
    }
    // Fills the gap since the last tile in the row. After column 2, a tile at column 5 needs two
    // blanks; they are named 1 and 2, counted from the gap's start.
    for (int blank = 1; blank < detail.positionX - column; ++blank) MakeBlank(detail.positionY, blank);
    MakeTile(detail);
    // A negative position counts as 0, or it would widen the next gap.
    column = std::max<int>(detail.positionX, 0);
  }
}

void GuildWarWindow::FitMap() {
  Vec2 cells{0};
  for (const auto& tile : guildWarTileDetailInfoList) cells = glm::max(cells, Vec2(tile.positionX, tile.positionY));
  // The size follows the furthest column and row: 3 columns and 2 rows give 3 * 130 + 145 = 535 by
  // 2 * 95 + 210 = 400. With no tiles only the margins remain.
  map->SetSize(cells * tilePitch + mapMargins);
}

Ref<Node> GuildWarWindow::RowAt(int positionY) {
  if (const Ref<Node> known = node().Find(Format("{0}{1}", ROW_ADDRESS, positionY))) return known;
  const Ref<Node> row = rowGo->node().Copy(map->node());
  // The name must match the end of the path searched above, or the next tile of this row would
  // make another row.
  row->name = Format("Row{0}", positionY);
  row->Show();
  const Vec2 cellsAside(IsOdd(positionY) ? 0.5f : 0, positionY - 1);
  // Row 3 is odd, so it lies 65 to the left of the template and 2 * 95 = 190 below it; row 4 keeps
  // the template's x.
  row->Get<Rect>()->SetAnchoredPosition(rowGo->anchoredPosition() - cellsAside * tilePitch);
  return row;
}

void GuildWarWindow::MakeTile(const GuildWarTileDetailInfo& detail) {
  tileList.Add(RowAt(detail.positionY)).InitTile(detail);
}

void GuildWarWindow::MakeBlank(int positionY, int positionX) {
  tileList.Add(RowAt(positionY)).node().name = Format("Blank{0}", positionX);
}

void GuildWarWindow::RefreshAllTile() {
  for (const Ref<GuildWarTile>& tile : tileList.All()) tile->RefreshInfo();
}

void GuildWarWindow::MessageFlagToggle() { Flip(showFlagToggle, flagToggleKey); }

void GuildWarWindow::MessageRewardToggle() { Flip(showRewardToggle, rewardToggleKey); }

void GuildWarWindow::Flip(bool& toggle, const char* key) {
  // The switch must change before the tiles refresh, since they read it from this window.
  toggle = !toggle;
  ShowToggles();
  RefreshAllTile();
  Preferences::SetInt(key, toggle);
}

void GuildWarWindow::ShowToggles() {
  GlobalMethod::EnableButton(*btnFlagToggle, showFlagToggle, false);
  GlobalMethod::EnableButton(*btnRewardToggle, showRewardToggle, false);
}

void GuildWarWindow::MessageReward() {
  ServerMessage::RequestGuildWarReward();
  // Only the icon goes at the click; the button stays until `HideBtnReward`.
  MainSceneUI::instance->ShowNewIcon(*btnReward, false);
}

void GuildWarWindow::ResultGuildWarReward(const MsgStruct::RESULT_GUILD_WAR_REWARD& result) {
  GlobalMethod::SetCrystal(result.remainCrystal);
  GlobalMethod::SetGold(result.remainGold);
  GlobalMethod::SetMedal(result.remainMedal);
  GlobalMethod::SetStamina(result.remainStamina);
  std::ranges::for_each(result.finalItemInfoList, ServerMessage::StoreItem);
  std::ranges::for_each(result.finalRuneInfoList, ServerMessage::StoreRune);
  rewardWindow->Init(result);
}

void GuildWarWindow::HideBtnReward() {
  btnReward->Hide();
  // Clearing the flag keeps the next `Init` from showing the button again.
  ServerMessage::instance->guildWarInfo.availableReward = false;
  MainSceneUI::instance->RefreshNewIcon();
}
