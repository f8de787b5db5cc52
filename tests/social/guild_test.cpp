/*
 * Drives the guild list, the player's own guild window and the guild dungeon window as a player
 * and the server would. Tests put state into player(), open a window with Init, hand it results
 * directly, through Serve or as pushed bytes, and press buttons by calling the Message methods.
 * They then read labels, shown buttons, dialog text and the requests waiting to be answered. The
 * windows and the confirm box are shared instances, so leftovers of one step can reach the next.
 * Rank and guild are set before Init, and later changes arrive by signal or push.
 */
#include "wire/messages/guild.hpp"

#include "content/tables/dungeon_shares.hpp"
#include "net/pushes.hpp"
#include "net/requests/guild.hpp"
#include "net/requests/guild_dungeon.hpp"
#include "social/dungeon/guild_dungeon_window.hpp"
#include "social/guild/guild_info_window.hpp"
#include "social/guild/guild_list_window.hpp"
#include "tests/support/lobby_test.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "wire/messages/guild_dungeon.hpp"

namespace {

using namespace MsgStruct;
using Definition::GuildJoinType;
using Rank = Definition::GuildMemberPermission;
using testing::ElementsAre;
using testing::HasSubstr;

class Guilds : public LobbyTest {
 protected:
  static GuildListWindow& list() { return *GuildListWindow::instance; }
  static GuildInfoWindow& own() { return *GuildInfoWindow::instance; }

  // The search result is dereferenced at once, so the name has to exist below the window. Hidden
  // parts are found as well, which the checks for hidden buttons rely on.
  static Node& Part(const Component& window, std::string_view name) { return *window.node().Search(name, Among::All); }
  static std::string TextIn(const Component& window, std::string_view name) {
    return Part(window, name).Get<Label>()->text();
  }
  static void Type(const Component& window, std::string_view field, const std::string& text) {
    Part(window, field).Get<TextInput>()->SetText(text);
  }

  // Replaces the whole membership record before opening the window, so a test can call it again
  // for another rank.
  static void Join(Rank rank) {
    player().guildUserInfo = {.guildUID = 9, .guildMemberPermission = rank};
    own().Init();
  }
  // The member tab is selected before the result arrives. The rows come back in the window's
  // order, which may differ from the order passed in.
  static std::vector<Ref<GuildMemberItem>> ListMembers(const GuildInfoWindow::Users& members) {
    own().MessageTabMember();
    own().ResultGuildMemberList2(members);
    return own().guildMemberItemList.All();
  }
  // The time away is in minutes, and each member made here has the same uid.
  static GuildUserDetailInfo2 Member(Rank rank, int minutesAway = 0) {
    return {.userUID = 5, .emblem = "HeroIconLeon01", .permission = rank, .lastGamePlayTimeSpan = minutesAway};
  }
  // Names the visible buttons in a fixed order with a blank after each, hence the trailing blank
  // in the expected texts. No visible button gives an empty string.
  static std::string RankButtons(const GuildMemberItem& row) {
    std::string shown;
    for (const std::string name : {"ToMaster", "ToSubMaster", "ToNormal", "KickOff", "Allow", "Refuse"}) {
      if (Part(row, "Btn" + name).IsShown()) shown += name + " ";
    }
    return shown;
  }
};

TEST_F(Guilds, FoundingStopsAtTheFirstObstacle) {
  const auto found = [](const std::string& name, const std::string& introduction, int gold) {
    Type(list(), "NameInputField", name);
    Type(list(), "IntroduceInputField", introduction);
    player().clientInfo.gold = gold;
    // Hiding the box first keeps the previous attempt's message from being read as this one's, so
    // an empty result means that no obstacle was reported.
    ConfirmBox::instance->node().Hide();
    list().MessageCreateGuild();
    return DialogText();
  };
  // Most attempts break several rules at once, and the message shows which is checked first: name
  // length, special signs in the name, introduction length, special signs in the introduction,
  // then gold. Here the name is too short, the introduction holds a sign and there is no gold, yet
  // the name length is reported.
  EXPECT_THAT(found("A", "?", 0), HasSubstr("2 to 16"));
  EXPECT_THAT(found(std::string(17, 'a'), "", 0), HasSubstr("2 to 16"));
  EXPECT_THAT(found("A!", std::string(513, 'a'), 0), HasSubstr("Special"));
  EXPECT_THAT(found("Ab", std::string(513, '?'), 0), HasSubstr("512"));
  EXPECT_THAT(found("Ab", "?", 0), HasSubstr("Special"));
  EXPECT_THAT(found("Ab", "", 99'999), HasSubstr("gold"));
  // All limits are met exactly: 16 letters, 512 characters and 100,000 gold. The Korean name takes
  // 48 bytes in UTF-8, so the length must be counted in letters.
  EXPECT_EQ(found("가나다라마바사아자차카타파하가나", std::string(512, 'a'), 100'000), "");
  // Membership is checked before the name, since the one-letter name is not what gets reported.
  player().guildUserInfo.guildUID = 9;
  EXPECT_EQ(found("A", "", 0), "Already joined guild");
  EXPECT_EQ(Requests<REQUEST_GUILD_CREATE>().size(), 1u);
}

TEST_F(Guilds, ARowAsksOrExplainsByTheJoinRule) {
  using enum GuildJoinType;
  player().clientInfo.accountLevel = 20;
  // The player is at level 20, so a demand of 21 is explained and one of 20 is met. Ten members
  // fill a guild that gives no other size.
  const std::pair<GuildInfo, const char*> cases[] = {
      {{.joinType = Auto, .memberCount = 10}, "no room"},
      {{.joinType = TeamLevel, .joinValue = 21}, "level 21"},
      {{.uid = 3, .joinType = TeamLevel, .joinValue = 20}, "want to join"},
      {{.uid = 4, .joinType = Admission}, "want to apply"},
      {{.joinType = Invite}, "invitation only"},
  };
  for (const auto& [guild, words] : cases) {
    list().ResultGuildRecommend({guild});
    list().recommendGuildList.All().at(0)->MessageSelect();
    EXPECT_THAT(DialogText(), HasSubstr(words));
    // Yes is pressed in all five cases, but the three that merely explain send nothing. The
    // requests counted below come from the guilds 3 and 4.
    ConfirmBox::instance->MessageYes();
  }
  EXPECT_EQ(Requests<REQUEST_GUILD_JOIN>().size(), 2u);
}

TEST_F(Guilds, AGuildWithoutAFlagIsStillDescribed) {
  // The flag is left unset, and neither the list row nor the info panel may depend on finding one.
  const GuildInfo guild{.uid = 9, .nickname = "Owls", .memberCount = 7};
  list().ResultGuildSearch({guild});
  EXPECT_EQ(TextIn(*list().searchGuildList.All().at(0), "NameText"), "Owls(7)");

  Join(Rank::GuildMaster);
  own().ResultGuildInfo(guild);
  EXPECT_THAT(TextIn(own(), "InfoValueText"), HasSubstr("\n7 / 10\n"));
  EXPECT_TRUE(Part(own(), "BtnEdit").IsShown());
}

TEST_F(Guilds, TheOwnRankDecidesARowsButtons) {
  using enum Rank;
  // The columns are the player's rank, the row's rank and the buttons expected. A master handles
  // applicants and lower ranks, a sub-master can expel normal members and nothing more, and an
  // equal rank offers no button.
  const std::tuple<Rank, Rank, const char*> cases[] = {
      {GuildMaster, SubGuildMaster, "ToMaster ToNormal KickOff "},
      {GuildMaster, Normal, "ToMaster ToSubMaster KickOff "},
      {GuildMaster, GuildMaster, ""},
      {GuildMaster, WatingForJoin, "Allow Refuse "},
      {SubGuildMaster, Normal, "KickOff "},
      {SubGuildMaster, SubGuildMaster, ""},
      {SubGuildMaster, WatingForJoin, ""},
      {Normal, Normal, ""},
  };
  for (const auto& [mine, theirs, buttons] : cases) {
    Join(mine);
    GuildMemberItem& row = *ListMembers({Member(theirs)}).at(0);
    row.MessageSelect();
    EXPECT_EQ(RankButtons(row), buttons) << EnumName(mine) << " over " << EnumName(theirs);
  }
}

TEST_F(Guilds, OneRowIsOpenAtATimeAndAnAbsentMemberCannotTakeOver) {
  Join(Rank::GuildMaster);
  // A week is 7 * 24 * 60 = 10080 minutes, so one member is exactly at the limit and the other a
  // minute past it. The sub-master is passed second but listed first.
  const auto rows = ListMembers({Member(Rank::Normal, 10081), Member(Rank::SubGuildMaster, 10080)});
  ASSERT_EQ(rows.at(0)->guildUserDetailInfo.permission, Rank::SubGuildMaster);
  rows[0]->MessageSelect();
  // Opening the second row closes the first, and selecting the open row again closes it.
  rows[1]->MessageSelect();
  EXPECT_EQ(RankButtons(*rows[0]), "");
  rows[1]->MessageSelect();
  EXPECT_EQ(RankButtons(*rows[1]), "");

  for (const auto& row : rows) {
    row->MessageToMaster();
    // Yes is pressed for both rows, so the count of one shows that the member past the limit
    // caused no request.
    ConfirmBox::instance->MessageYes();
  }
  EXPECT_EQ(Requests<REQUEST_GUILD_PERMISSION>().size(), 1u);
}

TEST_F(Guilds, SteppingTheJoinRuleKeepsTheRestOfTheForm) {
  Join(Rank::GuildMaster);
  EditGuildInfoWindow& form = *own().editGuildInfoWindow;
  form.Ini({.nickname = "Owls", .joinValue = 5, .flagID = 1});
  Type(form, "NameInputField", std::string(35, 'n'));
  form.SelectedFlag(GlobalData::instance->FlagAttributeMap(4));
  // The step comes after the new name and flag are entered, because it must not reset them. It
  // moves the rule to TeamLevel and the join value from 5 to 10.
  form.MessageTypeRight();
  form.MessageYes();

  const auto saved = Requests<REQUEST_GUILD_EDIT_INFO>().at(0);
  // Of the 35 letters entered, 30 are sent.
  EXPECT_EQ(saved.nameText, std::string(30, 'n'));
  EXPECT_EQ(saved.flagID, 4);
  EXPECT_EQ(saved.guildJoinType, GuildJoinType::TeamLevel);
  EXPECT_EQ(saved.joinValue, 10);
  EXPECT_FALSE(Part(form, "BtnYes").Get<Button>()->IsEnabled());
}

TEST_F(Guilds, AMasterMadeByAnotherMayEditAtOnceAndOneExpelledSeesTheWindowGo) {
  Join(Rank::Normal);
  player().guildInfo = {.uid = 9, .nickname = "Owls"};
  own().ResultGuildInfo(player().guildInfo);
  EXPECT_FALSE(Part(own(), "BtnEdit").IsShown());
  // The push changes the rank while the window stays open, and the edit button has to follow
  // without another Init.
  ServerMessage::StaticOnMessage(
      SEND_GUILD_PERMISSION{.guildUserInfo = {.guildUID = 9, .guildMemberPermission = Rank::GuildMaster}}.ToByte());
  EXPECT_TRUE(Part(own(), "BtnEdit").IsShown());
  // An empty record carries guild uid 0, which means that the player no longer belongs to a guild.
  ServerMessage::StaticOnMessage(SEND_GUILD_PERMISSION{}.ToByte());
  RunSeconds(1);
  EXPECT_FALSE(own().node().IsShown());
  EXPECT_EQ(player().guildInfo.uid, 0);
}

TEST_F(Guilds, TheDungeonFindsARenamedGuildByItsUid) {
  GuildDungeonWindow& dungeon = *GuildDungeonWindow::instance;
  player().guildUserInfo = {.guildUID = 9, .guildMemberPermission = Rank::Normal};
  player().guildInfo = {.uid = 9, .nickname = "Owls"};
  // Guild 4 bears the name still stored for the player's guild, while guild 9 is listed under a
  // new one. Matching by name would mark the wrong row.
  dungeon.Init({.mapID = 1,
                .worldRankList = std::vector<GuildDungeonRankInfo>{{.guildUID = 4, .guildName = "Owls"},
                                                                   {.guildUID = 9, .guildName = "Ravens"}}});
  const auto rows = dungeon.guildDungeonRankItemList.All();
  EXPECT_NE(rows.at(0)->bgIamge->color, Colors::black) << "another guild that took the old name";
  EXPECT_EQ(rows.at(1)->bgIamge->color, Colors::black);
  ASSERT_EQ(Requests<REQUEST_GUILD_INFO>().size(), 1u);
  player().guildInfo.nickname = "Ravens";
  // The received info replaces the old name in the open window.
  ServerMessage::guildInfoReceived.Raise(player().guildInfo);
  EXPECT_EQ(dungeon.node().Find<Label>("MyGuild/GuildNameText")->text(), "Ravens");
}

TEST(GuildDungeon, EachRankTakesAFifthOfWhatIsLeft) {
  // Shares are rounded up: 200 of 1000 leaves 800, then 160 and 128 leave 512, whose fifth of
  // 102.4 becomes 103. With nothing to divide, each rank still gets 1.
  EXPECT_THAT(GuildDungeonShares(1000), ElementsAre(200, 160, 128, 103, 82, 66, 53, 42, 34, 27));
  EXPECT_THAT(GuildDungeonShares(100), ElementsAre(20, 16, 13, 11, 8, 7, 5, 4, 4, 3));
  EXPECT_THAT(GuildDungeonShares(0), testing::Each(1));
}

TEST_F(Guilds, ADungeonUnlocksByItselfAndRemembersItsDifficulty) {
  GuildDungeonWindow& dungeon = *GuildDungeonWindow::instance;
  const DateTime now = ServerMessage::Now();
  player().guildInfo.nickname = "Owls";
  dungeon.Init({.mapID = 1,
                .endTime = now.AddHours(26.5).AddSeconds(0.5),
                .lastPlayTime = now.AddSeconds(-269.5),
                .worldRankList = std::vector<GuildDungeonRankInfo>{{.guildName = "Bats"}, {.guildName = "Owls"}}});
  const Button& enter = *Part(dungeon, "BtnNext").Get<Button>();
  EXPECT_FALSE(enter.IsEnabled());
  EXPECT_TRUE(Part(dungeon, "NextBattleText").IsShown());
  EXPECT_EQ(TextIn(dungeon, "EndTimeText"), "") << "both countdowns first write after a second";
  EXPECT_EQ(TextIn(dungeon, "NextBattleText"), "");
  RunSeconds(1.05f);
  EXPECT_EQ(TextIn(dungeon, "EndTimeText"), "02:29:59");
  EXPECT_THAT(TextIn(dungeon, "NextBattleText"), testing::EndsWith("\n00:29"));
  RunSeconds(30);
  EXPECT_TRUE(enter.IsEnabled());
  EXPECT_FALSE(Part(dungeon, "NextBattleText").IsShown());

  dungeon.MessageDifficultyUp();
  // The difficulty is kept for each map: 77 starts at Normal, and going back to 1 brings Hard
  // again.
  dungeon.Init({.mapID = 77});
  EXPECT_EQ(dungeon.difficulty, Definition::Difficulty::Normal);
  EXPECT_EQ(TextIn(dungeon, "EndTimeText"), "");
  dungeon.Init({.mapID = 1});
  EXPECT_EQ(dungeon.difficulty, Definition::Difficulty::Hard);
}

// At its round's end an open panel asks for the next round. The answer opens no panel that was closed meanwhile, and
// a round that came ended already is not asked for again and again.
TEST_F(Guilds, TheDungeonAsksForTheNextRoundAtItsEnd) {
  GuildDungeonWindow& dungeon = *GuildDungeonWindow::instance;
  const DateTime now = ServerMessage::Now();
  dungeon.Init({.mapID = 1, .endTime = now.AddSeconds(2)});
  RunSeconds(5);
  ASSERT_EQ(Requests<REQUEST_GUILD_DUNGEON_INFO>().size(), 1u);
  EXPECT_EQ(Requests<REQUEST_GUILD_DUNGEON_INFO>()[0].dungeonID, 1);
  Serve(RESULT_GUILD_DUNGEON_INFO{.mapID = 1,
                                  .endTime = now.AddDays(1),
                                  .worldRankList = std::vector<GuildDungeonRankInfo>{{.guildName = "Bats"}}});
  RunSeconds(1.05f);
  EXPECT_NE(TextIn(dungeon, "EndTimeText"), "");
  EXPECT_EQ(dungeon.guildDungeonRankItemList.All().size(), 1u);

  // The clock has moved on since now was taken, so the end is counted from a fresh reading.
  dungeon.Init({.mapID = 1, .endTime = ServerMessage::Now().AddSeconds(2)});
  RunSeconds(5);
  dungeon.MessageClose();
  // The window gets a second to finish closing before the late answer arrives.
  RunSeconds(1);
  Serve(RESULT_GUILD_DUNGEON_INFO{.mapID = 1, .endTime = now.AddDays(1)});
  EXPECT_FALSE(dungeon.node().IsShown());

  // This end has already passed when the panel opens, so no countdown runs out and no request may
  // follow.
  dungeon.Init({.mapID = 1, .endTime = now});
  RunSeconds(5);
  EXPECT_TRUE(Requests<REQUEST_GUILD_DUNGEON_INFO>().empty());
}

// The countdown's request was refused or lost: the player's own opening of the panel, closed meanwhile, still opens it.
TEST_F(Guilds, ANextRoundThatWillNotComeLeavesThePlayersOpeningAlone) {
  GuildDungeonWindow& dungeon = *GuildDungeonWindow::instance;
  for (const bool isRefused : {true, false}) {
    dungeon.Init({.mapID = 1, .endTime = ServerMessage::Now().AddSeconds(2)});
    RunSeconds(5);
    ASSERT_EQ(Requests<REQUEST_GUILD_DUNGEON_INFO>().size(), 1u);
    if (isRefused) {
      Refuse<RESULT_GUILD_DUNGEON_INFO>(Definition::ErrorCode::INVALID_GUILD_INFO);
      TempConfirmBox::instance()->MessageYes();
    } else {
      // Emptying the resend list drops the waiting request, and the signal then reports its answer
      // as lost.
      GameSocket::instance().ResendPacketList.clear();
      ServerMessage::answersLost.Raise();
    }
    dungeon.MessageClose();
    RunSeconds(1);

    // The player's request is for the same dungeon as the countdown's. Anything still remembered
    // from that one would keep this answer from opening the panel.
    ServerMessage::RequestGuildDungeonInfo(1);
    Serve(RESULT_GUILD_DUNGEON_INFO{.mapID = 1, .endTime = ServerMessage::Now().AddDays(1)});
    EXPECT_TRUE(dungeon.node().IsShown()) << (isRefused ? "refused" : "lost");
  }
}

}  // namespace
