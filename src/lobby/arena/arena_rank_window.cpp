/*
 * Fills the ranking popup when a rank list arrives from the server. The window stores the ladder's
 * mode and hands the list to its rows, which take their rank from their position in it. In arena
 * mode a row also works out its crystal prize from the sum held by ArenaInfoWindow, so that window
 * must exist by then.
 */
#include "lobby/arena/arena_rank_window.hpp"

#include "base/numbers.hpp"
#include "lobby/arena/arena_info_window.hpp"
#include "lobby/arena/ladder.hpp"
#include "net/requests/arena.hpp"
#include "ui/text/localization.hpp"

using namespace Definition;

// Every place takes the difference between two truncated pools, so the prizes and the remainder
// add up to the pool exactly. A pool of 1005 leaves 703 after rank 1, which gets 302, and 492
// after rank 2, which gets 211.
int ArenaRankBox::CrystalPrize(int rank, int sumChargePrice) {
  constexpr int prizedPlaces = 10;
  constexpr double sharePassedOn = 0.7;
  if (rank < 1 || rank > prizedPlaces) return 0;

  int pool = Truncate(static_cast<double>(sumChargePrice) + ARENA_ADD_CHARGE_PRICE);
  for (int place = 1; place < rank; ++place) pool = Truncate(pool * sharePassedOn);
  return pool - Truncate(pool * sharePassedOn);
}

void ArenaRankBox::Init(Mode mode, int rank, const DataStruct::ArenaRankInfo& arenaRankInfo) {
  // The content starts hidden and waits for OnRectEnter to report the UnhideArea.
  ui->Hide();
  rankText->SetText(ToText(rank) + Localization("Basic/위"));
  nameText->SetText(Format("{0}\nLv {1}", arenaRankInfo.UserName, arenaRankInfo.userLevel));
  pointText->SetText(ToText(arenaRankInfo.Point));
  profileIcon->SetSprite(EmblemOr(arenaRankInfo.emblem, "HeroIconLeon01"));

  const int prize = mode == Mode::Arena ? CrystalPrize(rank, ArenaInfoWindow::instance->arenaSumChargePrice) : 0;
  crystalIcon->SetShown(prize >= 1);
  crystalCount->SetText(ToText(prize));
}

void ArenaRankBox::OnRectEnter(RectTrigger& area) {
  if (area.node().name == "HideArea") ui->Hide();
  if (area.node().name == "UnhideArea") ui->Show();
}

void ArenaRankWindow::OnAttach() {
  instance = this;
  Listen(ServerMessage::arenaRankListReceived, &ArenaRankWindow::Init);
}

void ArenaRankWindow::OnHide() {
  PopupWindow::OnHide();
  arenaRankBoxList.Clear();
}

void ArenaRankWindow::Init(Mode ladderMode, const std::vector<DataStruct::ArenaRankInfo>& rankUserList) {
  node().Show();
  // The rows read the mode while they are filled, so it is set before RefreshRank.
  mode = ladderMode;
  RefreshRank(rankUserList);
}

void ArenaRankWindow::RefreshRank(const std::vector<DataStruct::ArenaRankInfo>& rankUserList) {
  int place = 0;
  arenaRankBoxList.Fill(rankUserList, [&](ArenaRankBox& row, const auto& user) { row.Init(mode, ++place, user); });
}
