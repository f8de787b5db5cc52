/*
 * Checks the guild war map, the window of a single tile and the reward claim. Tiles, rankings,
 * logs and war ends are handed straight to the windows' Result methods, while expulsion and
 * rewards arrive as a push and a signal. Account level, rank, guild and play count live in
 * player() and are set before the window that reads them is opened. The results are read from the
 * names, places and pictures of the drawn nodes, from labels and from waiting requests.
 */
#include "net/requests/guild_war.hpp"

#include "net/pushes.hpp"
#include "net/requests/chat.hpp"
#include "social/war/guild_war_window.hpp"
#include "tests/support/lobby_test.hpp"
#include "wire/messages/guild.hpp"

namespace {

using namespace MsgStruct;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;

class GuildWar : public LobbyTest {
 protected:
  static GuildWarWindow& map() { return *GuildWarWindow::instance; }

  // Opens the map before handing over the tiles and then runs a few frames so that the cells can
  // be read. Tiles are keyed by uid, so a repeated uid would overwrite the earlier one. The war
  // end lies an hour ahead and stays out of the way.
  void LayOut(const std::vector<GuildWarTileInfo>& tiles) {
    GuildWarWindow::Tiles byUID;
    for (const GuildWarTileInfo& tile : tiles) byUID[tile.uid] = tile;
    map().Init();
    map().ResultGuildWarTileList(byUID, ServerMessage::Now().AddHours(1));
    RunFrames(5);
  }

  static Node& Row(int number) { return *map().node().Find(std::string(map().ROW_ADDRESS) + std::to_string(number)); }
  // Blanks are children like the tiles, so they appear among the names.
  static std::vector<std::string> CellsOf(int row) {
    std::vector<std::string> names;
    for (const Ref<Node>& cell : Row(row).Children()) names.push_back(cell->name);
    return names;
  }
};

TEST_F(GuildWar, TheMapHoldsWhatThePlayerCanReachInStaggeredRows) {
  player().clientInfo.accountLevel = 7;  // reaches the tiles 1 and 2, whose monsters are of the levels 10 and 12
  // uid, tile, column, row
  LayOut({{1, 1, 2, 1},
          {2, 2, 3, 1},
          {3, 1, 1, 2},
          {4, 1, 2, 2},
          {5, 3, 3, 2},
          {6, 1, 5, 2},
          {7, 99, 1, 3},
          {8, 1, 2, 3},
          {9, 1, 3, 3}});
  // A cell's name starts with its column and tile number. Columns without a drawn tile are filled
  // with blanks up to the row's last tile: in row 2 the tile of column 3 is out of reach and
  // column 4 has none, which gives two blanks before column 5.
  EXPECT_THAT(CellsOf(1), ElementsAre("Blank1", "2. 1: hexForest", "3. 2: hexForest"));
  EXPECT_THAT(CellsOf(2), ElementsAre("1. 1: hexForest", "2. 1: hexForest", "Blank1", "Blank2", "5. 1: hexForest"));
  // Row 2 is shifted by 65 to the right, half a cell's stagger, and row 3 is back in line with row
  // 1.
  EXPECT_EQ(Row(2).localPosition() - Row(1).localPosition(), Vec3(65, -95, 0));
  EXPECT_EQ(Row(3).localPosition() - Row(1).localPosition(), Vec3(0, -190, 0));

  std::vector<int> covered;
  for (const auto& tile : map().guildWarTileDetailInfoList) {
    // A tile counts as covered when both cells touching it from below are drawn. Tile 1 in column
    // 2 rests on columns 1 and 2 of row 2. Tile 2 lacks column 3 there, and tile 3 lacks column 1
    // of row 3, whose tile number 99 is not drawn.
    if (!tile.isEnd) covered.push_back(tile.uid);
  }
  EXPECT_THAT(covered, ElementsAre(1, 4));

  // A second layout must clear the first, so row 2 is still there but empty.
  LayOut({{1, 1, 1, 1}});
  EXPECT_THAT(CellsOf(1), ElementsAre("1. 1: hexForest"));
  EXPECT_THAT(CellsOf(2), ElementsAre());
}

TEST_F(GuildWar, ATileCanBeAttackedByAGuildsMemberWithPlaysLeft) {
  GuildWarTileInfoWindow& window = *GuildWarTileInfoWindow::instance;
  using Rank = Definition::GuildMemberPermission;
  const Button& start = *window.node().Find<Button>("BtnStart");
  // Nine plays leave one more and ten leave none. An applicant may not start even with no plays
  // used.
  for (const auto& [rank, plays, mayStart] :
       {std::tuple{Rank::Normal, 9, true}, {Rank::Normal, 10, false}, {Rank::WatingForJoin, 0, false}}) {
    player().guildUserInfo = {.guildUID = 9, .guildMemberPermission = rank};
    player().guildWarInfo.playCount = plays;
    window.Init({{.uid = 1, .tileID = 1}});
    EXPECT_EQ(start.IsEnabled(), mayStart);
  }

  player().guildUserInfo.guildMemberPermission = Rank::Normal;
  // Rank and plays are put back first, so the button would be enabled and the push alone can turn
  // it off.
  player().guildWarInfo.playCount = 0;
  window.Init({{.uid = 1, .tileID = 1}});
  ServerMessage::StaticOnMessage(MsgStruct::SEND_GUILD_PERMISSION{}.ToByte());
  EXPECT_FALSE(start.IsEnabled()) << "one put out of the guild while the tile is open";
}

TEST_F(GuildWar, ATileNamesTheGuildInTheLeadWithItsFlagIfItHasOne) {
  GuildWarTileInfoWindow& window = *GuildWarTileInfoWindow::instance;
  const Node& flag = *window.node().Find("TopGuildFlagIcon");
  const Label& leader = *window.node().Find<Label>("TopGuildName");
  window.Init({{.uid = 1, .tileID = 1}});
  // The guild with a flag comes first, so the next one also proves that the icon is hidden again.
  for (const auto& [flagID, name, flagShown] :
       {std::tuple{int16_t{1}, "Owls", true}, {int16_t{0}, "Bats", false}, {int16_t{0}, "", false}}) {
    window.ResultGuildWarTileInfo(flagID, name);
    EXPECT_EQ(leader.text(), name);
    EXPECT_EQ(flag.IsSelfShown(), flagShown) << name;
  }
}

TEST_F(GuildWar, ATilesTabsListItsDefendersOnceAndTheBestAndLatestFirst) {
  GuildWarTileInfoWindow& window = *GuildWarTileInfoWindow::instance;
  const auto listed = [&window] {
    std::vector<std::string> names;
    for (const Ref<Node>& box : window.node().Find("BoxList")->Children()) {
      // Hidden boxes are skipped, so boxes left over from a longer tab do not count.
      if (box->IsShown()) names.push_back(box->Find<Label>("Name")->text());
    }
    return names;
  };
  map().Init();
  window.Init({{.uid = 1, .tileID = 1}});
  EXPECT_THAT(listed(), ElementsAre(HasSubstr("[Boss] Goblin Chief"), HasSubstr(">Goblin<"), HasSubstr("Archer"), _));

  OrderedMap<int64_t, GuildWarGuild> scores;
  // The scores are entered out of order and must come out from the highest down.
  for (const int score : {50, 120, 80}) {
    scores[score] = GuildWarGuild(score, std::to_string(score), 1);
    scores[score].score = score;
  }
  window.MessageTopGuild();
  window.ResultGuildWarRank(scores);
  EXPECT_THAT(listed(), ElementsAre("120", "80", "50"));

  // battle, player, score, flag, guild
  window.MessageRecentLog();
  // The battles are given as 7, 9, 8 and listed as 9, 8, 7, the highest number first.
  window.ResultGuildWarLog({{7, "Al", 1, 1, "Owls"}, {9, "Bo", 1, 0, "Bats"}, {8, "Cy", 1, 1, "Owls"}});
  EXPECT_THAT(listed(), ElementsAre("Bo(Bats)", "Cy(Owls)", "Al(Owls)"));
}

TEST_F(GuildWar, TheCountdownAndTheBossMarkReadAlikeInEveryLanguage) {
  Language::Select("Korean");
  map().Init();
  // Whole days are left out, so 26 hours show as 02h. The extra second and a half is already down
  // to 00s when the text is first written.
  map().ResultGuildWarTileList({}, ServerMessage::Now().AddHours(26).AddSeconds(1.5));
  EXPECT_EQ(map().node().Search("EndTimeText", Among::All)->Get<Label>()->text(), "02h 00m 00s");

  GuildWarTileInfoWindow& window = *GuildWarTileInfoWindow::instance;
  window.Init({{.uid = 1, .tileID = 1}});
  const Node& boss = *window.node().Find("BoxList")->Children().at(0);
  EXPECT_THAT(boss.Find<Label>("Name")->text(), testing::StartsWith("Lv 10 <color=#D5AC75FF>[Boss] "));
}

TEST_F(GuildWar, AWarEndThatIsNoDateLeavesTheCountdownAndStillDrawsTheMap) {
  player().clientInfo.accountLevel = 7;
  LayOut({});
  const Label& countdown = *map().node().Search("EndTimeText", Among::All)->Get<Label>();
  // The text is copied here, because the label itself may change when the next result arrives.
  const std::string shown = countdown.text();
  SYSTEMTIME noDate;
  noDate.wYear = 2024;
  // There is no month 13, so this end cannot be turned into a date. The tile in the same result
  // still has to be drawn.
  noDate.wMonth = 13;
  noDate.wDay = 1;
  map().ResultGuildWarTileList({{1, {1, 1, 1, 1}}}, noDate);
  RunFrames(5);
  EXPECT_THAT(CellsOf(1), ElementsAre("1. 1: hexForest"));
  EXPECT_EQ(countdown.text(), shown);
  EXPECT_THAT(shown, HasSubstr("00h 59m"));
}

TEST_F(GuildWar, TheMapAsksForTheNextRoundAtTheEndOfItsOwn) {
  map().Init();
  // Drops what opening the map has queued, so the counts below hold just the requests made at the
  // round's end.
  GameSocket::instance().ResendPacketList.clear();
  map().ResultGuildWarTileList({}, ServerMessage::Now().AddSeconds(2));
  RunSeconds(4);
  EXPECT_EQ(Requests<REQUEST_GUILD_WAR_TILE_LIST>().size(), 1u);
  EXPECT_EQ(Requests<REQUEST_GUILD_WAR_INFO>().size(), 1u);

  // An answer that still holds the round that has ended is not asked again and again.
  GameSocket::instance().ResendPacketList.clear();
  map().ResultGuildWarTileList({}, ServerMessage::Now().AddSeconds(-1));
  RunSeconds(4);
  EXPECT_TRUE(Requests<REQUEST_GUILD_WAR_TILE_LIST>().empty());
}

TEST_F(GuildWar, ForeignLandIsDarkAndTheFlagSwitchIsRemembered) {
  player().clientInfo.accountLevel = 7;
  player().guildUserInfo.guildUID = 9;
  // uid, tile, column, row, flag, holder
  const std::vector<GuildWarTileInfo> tiles{{1, 1, 1, 1, 2, 9}, {2, 1, 2, 1, 0, 0}};
  // The cell is looked up anew at each call, since a layout can replace the cells.
  const auto picture = [](int cell, const char* name) { return Row(1).Children().at(cell)->Find<Image>(name); };
  LayOut(tiles);
  EXPECT_EQ(picture(0, "TileImage")->color, Colors::white);
  EXPECT_EQ(picture(1, "TileImage")->color, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_FALSE(picture(0, "FlagImage")->node().IsShown());

  map().MessageFlagToggle();
  EXPECT_TRUE(picture(0, "FlagImage")->node().IsShown());
  // Entering the lobby again stands for a restart of the screens, after which the switch must
  // still be on. The second tile has no flag to show even then.
  EnterLobby();
  LayOut(tiles);
  EXPECT_TRUE(picture(0, "FlagImage")->node().IsShown());
  EXPECT_FALSE(picture(1, "FlagImage")->node().IsShown());
  EXPECT_FALSE(picture(0, "RewardImage")->node().IsShown());
}

TEST_F(GuildWar, AClaimPaysNamesItsRewardsAndEndsWithItsWindow) {
  std::string line;
  // The handler writes into line, which is declared first and therefore outlives the subscription.
  const Subscription chat =
      ServerMessage::chatLinePosted.Connect([&](const std::string& text, Definition::ChatType) { line = text; });
  player().guildWarInfo.availableReward = true;
  map().Init();
  // Tile number 99 adds nothing to the rewards, and the chat line sums up the other two. The 70 is
  // the new total of gold and is not added to the old one.
  ServerMessage::guildWarRewardReceived.Raise({.rewardTileIDList = std::vector<int16_t>{1, 99, 3}, .remainGold = 70});
  EXPECT_EQ(player().clientInfo.gold, 70);
  EXPECT_THAT(line, testing::ContainsRegex("2000 ?Gold, 10 ?Crystals?$"));

  // Escape closes the reward window alone: the claim is marked as done and the map stays open.
  PressKey(Key::Escape);
  EXPECT_FALSE(player().guildWarInfo.availableReward);
  EXPECT_TRUE(map().node().IsShown());
}

}  // namespace
