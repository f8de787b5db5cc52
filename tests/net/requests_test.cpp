// What the requests send, and what their answers do to the player state.
#include <limits>

#include "engine/services/preferences.hpp"
#include "net/lobby_signals.hpp"
#include "net/request.hpp"
#include "net/requests/arena.hpp"
#include "net/requests/chat.hpp"
#include "net/requests/equipment.hpp"
#include "net/requests/guild.hpp"
#include "net/requests/guild_war.hpp"
#include "net/requests/heroes.hpp"
#include "net/requests/mail.hpp"
#include "net/requests/modes.hpp"
#include "net/requests/profile.hpp"
#include "net/requests/quests.hpp"
#include "net/requests/shops.hpp"
#include "net/requests/stages.hpp"
#include "tests/net/answers_test.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "wire/catalogue.hpp"

namespace {

using namespace MsgStruct;
using namespace ServerMessage;
using namespace testing;
using Definition::ChangePermissionType;
using Definition::ChatType;
using Definition::GuildMemberPermission;
using Definition::Mode;

// Records are kept by uid, so runes made here share one design id and the tests tell them apart by
// uid alone.
RuneInfo RuneAt(int64_t uid) {
  RuneInfo rune(40201);
  rune.uid = uid;
  return rune;
}

ItemInfo Item(int64_t uid, int count = 1) {
  ItemInfo item(Definition::ENCHANT_STONE_ID, count);
  item.uID = uid;
  return item;
}

struct Requests : AnswersTest {
  // Undoes, when the test ends, whatever it does to the design tables.
  ~Requests() override { GlobalData::instance.reset(); }

  static GlobalData& tables() { return *GlobalData::instance; }
  static GlobalPropertie& context() { return *GlobalPropertie::instance; }

  // The player joins the guild and confirms, and the chat server takes the guild room's connection; with
  // `entersRoom`, it also reads the room's entry.
  void JoinGuild(ScriptedServer& chatServer, int64_t guildUID, bool entersRoom = true) {
    // The address has to be in place before the join is answered, because that answer is what
    // opens the connection to the chat server.
    client().callBackChatIPEndPoint = chatServer.endPoint;
    RequestGuildJoin({}, false);
    Serve<REQUEST_GUILD_JOIN>(
        RESULT_GUILD_JOIN{.result = 1, .guildUserInfo = {guildUID, 0, GuildMemberPermission::Normal}});
    ConfirmBox::instance->MessageYes();
    chatServer.Accept();
    if (entersRoom) chatServer.Read<REQUEST_CHATTING_ROOM_ENTER>();
  }
};

TEST_F(Requests, AStageRunTakesTheServersStaminaAndReportsHowFarItCame) {
  RequestEnterStage(31001);
  Serve<REQUEST_ENTER_STAGE>(
      RESULT_ENTER_STAGE{.enterStageID = 31001, .hpWeight = 2, .Stamina = 500, .stageInfo = {.stageID = 31001}});
  // The server hears that the battle is the player's.
  EXPECT_EQ(server.Read<REQUEST_SEND_PLAY_TIME>().addPlayTime, 0);
  // The server's 500 is taken as it stands; the client subtracts no cost of its own, unlike on
  // entering a raid.
  EXPECT_EQ(GlobalMethod::Stamina(), 500);
  EXPECT_EQ(context().stageHpWeight, 2);
  EXPECT_EQ(context().mode, Mode::Stage);
  EXPECT_EQ(context().stageId, 31001);

  // An open raid has nothing to do with a stage, so the end of the run must leave this id alone.
  // The end of a raid, by contrast, clears it.
  client().opendBossRaidID = 2;
  Hear(stageEnded, "result");
  RequestEndStage(31001, false, {true, false, false}, 3);
  EXPECT_EQ(Serve<REQUEST_STAGE_RESULT>(RESULT_STAGE_RESULT{}).failExp, 0.75f);
  EXPECT_EQ(client().opendBossRaidID, 2);
  EXPECT_THAT(heard, SizeIs(1));
}

TEST_F(Requests, ASweepNeedsStaminaAndPlaysWhichCanBeBought) {
  // This is a reference into the design tables, so the changes hold for the code under test as
  // well, until the fixture drops the tables.
  StageAttribute& stage = tables().stageAttributes.front();
  stage.useStamina = 6;
  stage.maxPlayCount = 5;
  GlobalMethod::instance->lastStaminaChargeTime = Now();
  // Three sweeps at 6 stamina cost 18, so 17 is just too little. The charge time was set to now so
  // that no stamina is due to be added.
  GlobalMethod::SetStamina(17);
  EXPECT_FALSE(RequestUseRaidTicket(stage.id, 3));
  EXPECT_THAT(Notice(), HasSubstr(Localization("ConfirmBox/스테미너구입_문장")));

  GlobalMethod::SetStamina(18);
  // The stamina now suffices, but all 5 of the day's plays are used up. Neither refusal may have
  // sent anything, which the check for a busy client confirms.
  client().stageInfoMap[stage.id].todayPlayCount = 5;
  EXPECT_FALSE(RequestUseRaidTicket(stage.id, 3));
  EXPECT_FALSE(IsBusy());

  // Once the server has confirmed the reset, the same sweep of three is accepted.
  RequestBuyPlayCount(stage.id);
  Serve<REQUEST_RESET_STAGE>(RESULT_RESET_STAGE{.stageID = stage.id, .resetCount = 1});
  EXPECT_TRUE(RequestUseRaidTicket(stage.id, 3));
}

TEST_F(Requests, ARaidsCostIsTakenOnTheClientAndOnlyAClearIsRecorded) {
  RaidAttribute& raid = tables().raidAttributes.front();
  raid.needStamina = 8;
  // This answer carries the stamina before the cost, and the client takes the cost off itself: 40
  // - 8 = 32.
  RequestEnterBossRaid(raid.raidID);
  Serve<REQUEST_ENTER_BOSS_RAID>(
      RESULT_ENTER_BOSS_RAID{.BossRaidID = raid.raidID, .LastStaminaChargeTime = Now(), .Stamina = 40});
  server.Read<REQUEST_SEND_PLAY_TIME>();
  EXPECT_EQ(GlobalMethod::Stamina(), 32);
  // A stamina from the far end of an int stays there, rather than wrapping round.
  RequestEnterBossRaid(raid.raidID);
  Serve<REQUEST_ENTER_BOSS_RAID>(RESULT_ENTER_BOSS_RAID{
      .BossRaidID = raid.raidID, .LastStaminaChargeTime = Now(), .Stamina = std::numeric_limits<int32_t>::min()});
  server.Read<REQUEST_SEND_PLAY_TIME>();
  EXPECT_EQ(GlobalMethod::Stamina(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(context().stageAttWeight, tables().MonsterStatAttributeMap(raid.monsterStatLv).addAtk);

  // The answer names the cleared raid in both rounds, so isClear alone decides whether a record is
  // kept. The lost round comes first, while the map still has no such record. The open raid is
  // closed either way.
  for (const bool isClear : {false, true}) {
    client().opendBossRaidID = raid.raidID;  // as a sign-in during the battle tells it
    EndRaidGame(isClear, {});
    Serve<REQUEST_END_RAID_GAME>(RESULT_END_RAID_GAME{.ClearBossRaidInfo = {raid.raidID, 1}, .isClear = isClear});
    EXPECT_EQ(client().bossRaidMap.contains(raid.raidID), isClear);
    EXPECT_EQ(client().opendBossRaidID, 0);
  }
}

// The player went home before the end's answer came, and its result window with them: what the server granted still
// reaches the records.
TEST_F(Requests, AnEndAnsweredAfterThePlayerWentHomeStillReachesTheRecords) {
  client().clientInfo.accountLevel = 1;
  // The stage's experience goes to the heroes in this deck, so hero 7 must be both deployed and
  // held to receive it.
  client().stageHeroUIDs = {7};
  client().heroInfoMap[7] = {.uID = 7, .iD = 10001, .lv = 1};

  // No result window exists in this fixture, so whatever reaches the records was put there by the
  // handling of the answer and not by a screen.
  RequestEndStage(31001, false, {false, false, false}, 1);
  RESULT_STAGE_RESULT stage{.accountLevel = 1, .accountExp = 40, .getGold = 100, .heroGetExp = 5};
  stage.stageInfo = {.stageID = 31001};
  stage.finalStageRewardItemInfo = Item(21, 3);
  Serve<REQUEST_STAGE_RESULT>(stage);
  EXPECT_EQ(GlobalMethod::Gold(), 100);
  EXPECT_EQ(client().clientInfo.accountExp, 40);
  EXPECT_EQ(ItemInfoMap(21).count, 3);
  EXPECT_TRUE(client().stageInfoMap.contains(31001));
  EXPECT_EQ(HeroInfoMap(7).exp, 5);

  EndRaidGame(true, {7});
  Serve<REQUEST_END_RAID_GAME>(
      RESULT_END_RAID_GAME{.isClear = true, .accountLevel = 1, .getGold = 50, .finalRewardRuneInfo = RuneAt(30)});
  // The gold adds up over the three battles: 100 from the stage, 50 from the raid to make 150, and
  // 7 from the mine to make 157.
  EXPECT_EQ(GlobalMethod::Gold(), 150);
  EXPECT_TRUE(client().runeInfoMap.contains(30));

  RequestMineEnd(1, true, 3, 4, 0, 0);
  RESULT_MINE_END mine{.getGold = 7, .mineInfo = {.stageID = 1, .todayPlayCount = 2}, .getCrystal = 3};
  mine.finalMineralInfo = Item(22, 4);
  // Taken before the answer, so that the check is about the 3 crystals gained and not about the
  // amount held earlier.
  const int crystals = GlobalMethod::Crystal();
  Serve<REQUEST_MINE_END>(mine);
  EXPECT_EQ(GlobalMethod::Gold(), 157);
  EXPECT_EQ(GlobalMethod::Crystal(), crystals + 3);
  EXPECT_EQ(ItemInfoMap(22).count, 4);
  EXPECT_EQ(MineInfoMap(1).todayPlayCount, 2);
}

TEST_F(Requests, TheHeroesOfTheDailyDungeonAreRememberedForOneServerDay) {
  // Plays one entry on the given server day and returns the saved date and list as one text, so a
  // case can check both together.
  const auto enter = [](DateTime day, WireList<int64_t> deck) {
    SetServerTime(day.Ticks());
    client().stageHeroUIDs = deck;
    SaveUsedDCHeroUIDList();
    return Preferences::GetString("DCHeroSaveDate") + " " + Preferences::GetString("DCHeroUIDList");
  };
  EXPECT_EQ(enter({2024, 3, 7, 9}, {11, 12}), "2024-3-7 11-12");
  // Later on the same day the new hero is added to the list. An hour into the next day the list
  // starts again with 14 alone, though just two hours have passed.
  EXPECT_EQ(enter({2024, 3, 7, 23}, {13}), "2024-3-7 11-12-13");
  EXPECT_EQ(enter({2024, 3, 8, 1}, {14}), "2024-3-8 14");
}

// The end of summer time, or a clock set back a day or on a year, leaves the server's time running on.
TEST_F(Requests, TheServersTimeRunsOnWhateverTheDevicesClockDoes) {
  // Two separate clocks stand in for the device: the one on the wall, which jumps, and a steady
  // one, which only moves forward.
  DateTime wall(2024, 10, 27, 2, 30, 0);
  DateTime steady(2024, 1, 1, 0, 0, 0);
  WallClock::SetSource([&wall] { return wall; });
  WallClock::SetSteadySource([&steady] { return steady; });
  const DateTime serverTime(2024, 10, 27, 10, 30, 0);
  SetServerTime(serverTime.Ticks());
  // The jumps add up on the wall clock, while the steady one gains ten minutes a round. The
  // expected times are therefore 10:40, 10:50 and 11:00, whatever the wall shows.
  for (const TimeSpan jump : {TimeSpan::FromHours(-1), TimeSpan::FromDays(-1), TimeSpan::FromDays(365)}) {
    wall = wall + jump;
    steady = steady + TimeSpan::FromMinutes(10);
    EXPECT_EQ(Now(), serverTime + (steady - DateTime(2024, 1, 1, 0, 0, 0))) << jump.TotalHours();
  }
  // Both sources refer to local variables of this test and must be removed before these go out of
  // scope.
  WallClock::SetSource({});
  WallClock::SetSteadySource({});
}

TEST_F(Requests, SurvivalColoursThreeRivalsAndRanksThePlayerByScore) {
  client().heroInfoMap[9] = {.uID = 9, .lv = 12};
  RequestEnterSurvival(9);
  // Four rivals are named but there are three colours, so the one listed last, 1, has to do
  // without.
  Serve<REQUEST_ENTER_SURVIVAL>(
      RESULT_ENTER_SURVIVAL{.enterHeroUID = 9, .userNameMap = {{4, "a"}, {3, "b"}, {2, "c"}, {1, "d"}}});
  server.Read<REQUEST_SEND_PLAY_TIME>();
  EXPECT_EQ(context().monsterStatLv, 12);
  EXPECT_EQ(client().vsUserNameMap.at(3).colorCode, "#AD5AC5FF");
  EXPECT_EQ(client().vsUserNameMap.at(1).colorCode, "");

  // Ends a run with the given scores and returns the rank and score that the client reported,
  // taken from the request and not from the answer.
  const auto standing = [this](const OrderedMap<int64_t, int32_t>& scores) {
    RequestEndSurvival(true, scores);
    const auto request = Serve<REQUEST_END_SURVIVAL>(RESULT_END_SURVIVAL{});
    return std::pair(request.rank, request.score);
  };
  // The player is 9 here: 40 points stand below 50 and above 30, which makes rank 2.
  EXPECT_THAT(standing({{1, 30}, {2, 50}, {9, 40}}), Pair(2, 40));
  // A player missing from the scores counts as having 0, and comes after a rival who also has 0,
  // so the rank is 3 of three.
  EXPECT_THAT(standing({{1, 30}, {2, 0}}), Pair(3, 0));
}

// The server gives a continue back at the next sign-in unless it hears that the player had it.
TEST_F(Requests, AContinueTakenIsToldToTheServer) {
  RequestContinueSurvival();
  Serve<REQUEST_CONTINUE_SURVIVAL>(RESULT_CONTINUE_SURVIVAL{.remainCrystal = 5});
  EXPECT_EQ(GlobalMethod::Crystal(), 5);
  EXPECT_EQ(server.Read<REQUEST_SEND_PLAY_TIME>().addPlayTime, 0);
}

TEST_F(Requests, EquippingSwapsTheItemInItsSlotAndSkipsSlotsThatDoNotExist) {
  // Slots are numbered from 1 while the list starts at 0, so item 480 sits in slot 2.
  client().heroInfoMap[9] = {.uID = 9, .equipedItemUIDs = {0, 480, 0, 0}};
  StoreItem(Item(480));
  StoreItem(Item(501));
  client().itemInfoMap.at(480).uidHero = 9;
  Hear(equipmentChanged, "close");
  Hear(itemEquipped, "effect");
  // With four places the valid slots are 1 to 4. The values 0 and 5 lie just outside, and for the
  // smallest int even subtracting 1 to get an index would overflow. The valid slot comes last, to
  // show that the refused ones left the hero and the items as they were.
  for (const int slot : {0, 5, std::numeric_limits<int>::min(), 2}) {
    RequestHeroEquipItem(9, slot, 501);
    Serve<REQUEST_HERO_EQUIP_ITEM>(
        RESULT_HERO_EQUIP_ITEM{.heroUID = 9, .equipedItemUID = 501, .slotIndex = slot, .unEquipItemUID = 480});
  }
  // One pair of signals for four answers: the refused slots must neither close the window nor play
  // the effect.
  EXPECT_THAT(heard, ElementsAre("close", "effect"));
  EXPECT_THAT(HeroInfoMap(9).equipedItemUIDs, ElementsAre(0, 501, 0, 0));
  EXPECT_EQ(ItemInfoMap(501).position, 2);
  EXPECT_EQ(ItemInfoMap(480).uidHero, 0);
  EXPECT_THAT(EarlyNotice(), HasSubstr(Localization("ConfirmBox/HeroLacksThePlace")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no item slot 0"), HasSubstr("no item slot 5"),
                                        HasSubstr("no item slot -2147483648")));

  // Taking the item off has to clear both sides, the hero's slot and the owner noted on the item.
  RequestHeroUnequipItem(501);
  Serve<REQUEST_HERO_UNEQUIP_ITEM>(RESULT_HERO_UNEQUIP_ITEM{.itemUID = 501});
  EXPECT_THAT(HeroInfoMap(9).equipedItemUIDs, Each(0));
  EXPECT_EQ(ItemInfoMap(501).uidHero, 0);
}

// An answer that names a hero, item or rune that the player no longer holds skips that record and applies the rest;
// one that cannot be applied at all changes nothing and says why.
TEST_F(Requests, AnAnswerAboutARecordNoLongerHeldAppliesAllElse) {
  static constexpr int64_t kGone = 404;
  // Each case sends its request and serves the answer in the first function, and checks the
  // outcome in the second, after the shared state has been set up again.
  struct Case {
    const char* name;
    std::function<void()> answer;
    std::function<void()> expect;
  };
  const Case cases[] = {
      {"enchanting a rune pays its gold and spends its materials",
       [this] {
         // The material is a rune the player does hold, so it must be spent even though the
         // enchanted rune is gone.
         RuneInfo material(40201);
         material.uid = 5;
         StoreRune(material);
         RequestEnchantRune(kGone, {5});
         Serve<REQUEST_ENCHANT_RUNE>(RESULT_ENCHANT_RUNE{.runeUID = kGone, .runeLv = 2, .remainGold = 900});
       },
       [] {
         EXPECT_EQ(GlobalMethod::Gold(), 900);
         EXPECT_THAT(client().runeInfoMap, IsEmpty());
       }},
      {"taking a rune off pays its crystals",
       [this] {
         RequestHeroUnequipRune(kGone);
         Serve<REQUEST_HERO_UNEQUIP_RUNE>(RESULT_HERO_UNEQUIP_RUNE{.runeUID = kGone, .remainCrystal = 30});
       },
       [] { EXPECT_EQ(GlobalMethod::Crystal(), 30); }},
      {"an item put on still fills the slot and frees the item it replaced",
       [this] {
         RequestHeroEquipItem(9, 2, kGone);
         Serve<REQUEST_HERO_EQUIP_ITEM>(
             RESULT_HERO_EQUIP_ITEM{.heroUID = 9, .equipedItemUID = kGone, .slotIndex = 2, .unEquipItemUID = 480});
       },
       [] {
         // The slot takes the uid from the answer although no such item is held, and item 480 no
         // longer belongs to the hero.
         EXPECT_THAT(HeroInfoMap(9).equipedItemUIDs, ElementsAre(0, kGone, 0, 0));
         EXPECT_EQ(ItemInfoMap(480).uidHero, 0);
       }},
      {"a rune put on still fills the slot",
       [this] {
         RequestHeroEquipRune(9, 1, kGone);
         Serve<REQUEST_HERO_EQUIP_RUNE>(RESULT_HERO_EQUIP_RUNE{.heroUID = 9, .equipedRuneUID = kGone, .slotIndex = 1});
       },
       [] { EXPECT_THAT(HeroInfoMap(9).equipedRuneUIDs, ElementsAre(kGone, 0)); }},
      {"an item put on a hero no longer held is worn all the same",
       [this] {
         RequestHeroEquipItem(kGone, 1, 501);
         Serve<REQUEST_HERO_EQUIP_ITEM>(
             RESULT_HERO_EQUIP_ITEM{.heroUID = kGone, .equipedItemUID = 501, .slotIndex = 1});
       },
       [] {
         // The item notes its wearer by uid alone. Doing so must not create a blank hero under
         // that uid.
         EXPECT_EQ(ItemInfoMap(501).uidHero, kGone);
         EXPECT_FALSE(client().heroInfoMap.contains(kGone));
       }},
      {"experience for a hero no longer held still tells the hero window",
       [this] {
         Hear(expItemUsed, "used");
         RequestUseExpItem(kGone, 480);
         Serve<REQUEST_USE_EXP_ITEM>(RESULT_USE_EXP_ITEM{.heroInfo = {.uID = kGone, .lv = 3}, .addExp = 50});
       },
       [this] {
         EXPECT_THAT(heard, ElementsAre("used"));
         EXPECT_FALSE(client().heroInfoMap.contains(kGone));
       }},
      {"an enchant of a hero no longer held names no hero in the chat",
       [this] {
         // Both signals are watched, so the check shows that the enchant is reported while no line
         // about it is posted to the chat.
         Hear(chatLinePosted, "announced");
         Hear(heroEnchanted, "enchanted");
         HeroEnchant(kGone);
         Serve<REQUEST_HERO_ENCHANT>(RESULT_HERO_ENCHANT{.heroUID = kGone, .enchantLv = 1});
       },
       [this] { EXPECT_THAT(heard, ElementsAre("enchanted")); }},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // Hero 9 and items 480 and 501 are put back before each case, since the cases before it move
    // them. The runes are not reset, so a new case that leaves one behind would affect those after
    // it.
    client().heroInfoMap[9] = {.uID = 9, .equipedItemUIDs = {0, 480, 0, 0}, .equipedRuneUIDs = {0, 0}};
    StoreItem(Item(480));
    StoreItem(Item(501));
    client().itemInfoMap.at(480).uidHero = 9;
    // Subscriptions made in one case stay active in the later ones, so the list has to start empty
    // each time.
    heard.clear();
    one.answer();
    one.expect();
    EXPECT_THAT(swallowed, IsEmpty());
    // Cleared after the check, so that a failure in one case is not reported again by the next one
    // and by the fixture's destructor.
    swallowed.clear();
  }
}

// An entry whose battle cannot be loaded or played is refused before it takes the stamina or changes any record.
TEST_F(Requests, AnEntryThatCannotBePlayedChangesNothingAndSaysWhy) {
  static constexpr int32_t kGone = 404;
  // The term is the notice shown to the player, and the detail is the part of the logged error
  // that names the missing id.
  struct Case {
    const char* name;
    std::function<void()> answer;
    const char* term;
    const char* detail;
  };
  // The mine's answer brings a charge time one hour later than this one, so an answer applied by
  // mistake would show in the clock as well as in the stamina.
  const DateTime charged = Now();
  const Case cases[] = {
      {"a mine without a design row",
       [&] {
         RequestEnterMine(kGone);
         Serve<REQUEST_ENTER_MINE>(RESULT_ENTER_MINE{.enterStageID = kGone,
                                                     .RefreshStaminaTime = charged + TimeSpan(1, 0, 0),
                                                     .Stamina = 30,
                                                     .mineInfo = {.stageID = kGone, .todayPlayCount = 1},
                                                     .mineralList = {{.maxHp = 10}}});
       },
       "ConfirmBox/MineUnknown", "no mine 404"},
      {"survival with a hero that the player does not hold",
       [&] {
         RequestEnterSurvival(kGone);
         Serve<REQUEST_ENTER_SURVIVAL>(RESULT_ENTER_SURVIVAL{.enterHeroUID = kGone,
                                                             .monsterSetID = 2,
                                                             .remainStamina = 30,
                                                             .userNameMap = {{1, "a"}},
                                                             .heroInfoMap = {{1, {.uID = 1}}}});
       },
       "ConfirmBox/SurvivalUnknownHero", "no hero 404"},
      {"a guild war tile without a design row",
       [&] {
         RequestGuildWarEnter(kGone);
         Serve<REQUEST_ENTER_GUILD_WAR>(RESULT_ENTER_GUILD_WAR{.tileUID = kGone, .tileID = kGone, .playCount = 2});
       },
       "ConfirmBox/GuildWarUnknownTile", "no guild war tile 404"},
  };
  Hear(userInfoChanged, "user info");
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // The player starts each case with 40 stamina and one guild war play. The refused answers
    // offer 30 or a play count of 2, so both values tell whether anything was taken over.
    GlobalMethod::SetStamina(40, charged);
    client().guildWarInfo.playCount = 1;
    one.answer();
    EXPECT_EQ(client().guildWarInfo.playCount, 1);
    EXPECT_EQ(GlobalMethod::Stamina(), 40);
    EXPECT_EQ(GlobalMethod::instance->lastStaminaChargeTime, charged);
    EXPECT_THAT(client().mineInfoMap, IsEmpty());
    EXPECT_THAT(client().mineralList, IsEmpty());
    EXPECT_THAT(client().vsHeroInfoMap, IsEmpty());
    EXPECT_THAT(client().vsUserNameMap, IsEmpty());
    EXPECT_EQ(context().survivalHeroUID, 0);
    // The signal for changed user info must stay silent too, because nothing that it stands for
    // has changed yet.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(context().mode, Mode::MainScene);
    EXPECT_THAT(EarlyNotice(), HasSubstr(Localization(one.term)));
    EXPECT_THAT(EarlyNotice(), HasSubstr(Localization("ConfirmBox/EntryGivenBack")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(one.detail)));
    EXPECT_THAT(swallowed, IsEmpty());

    // The server has begun the battle and charged it: the client signs in again, as after a lost answer, and shows
    // what the server holds.
    ClientInfo account;
    account.stamina = 32;
    account.refreshStaminaTime = Now();
    // The test does not ask for this sign-in; the client sends it by itself after the refusal. The
    // 32 it brings differs from the old 40 and the refused 30, so the stamina shows which answer
    // was applied.
    Serve<REQUEST_ACCOUNT_LOGIN>(RESPONSE_ACCOUNT_LOGIN{.clientInfo = account, .serverTime = DeviceTime()});
    EXPECT_EQ(GlobalMethod::Stamina(), 32);
  }
}

// An entry's answer that cannot even be read has begun its battle all the same.
TEST_F(Requests, AnEntryAnswerThatCannotBeReadIsThrownAwayAndTheClientSignsInAgain) {
  RequestEnterStage(31001);
  RESULT_ENTER_STAGE answer{.enterStageID = 31001, .Stamina = 30, .stageInfo = {.stageID = 31001}};
  // The reply is built by hand here, as Serve would send it whole. It needs the id of the request,
  // so that the client can match the two.
  answer.packetUniqueID = server.Read<REQUEST_ENTER_STAGE>().packetUniqueID;
  const Nexo::buffer whole = answer.ToByte();
  constexpr size_t kCut = 6;
  Nexo::buffer cut(whole.data().first(whole.data().size() - kCut));
  // The length in the header is lowered to the shortened size. Otherwise the client would go on
  // waiting for the missing 6 bytes instead of failing to read a complete message.
  cut.set_front(static_cast<uint32_t>(cut.len()), SMESSAGE_HEAD::lengthPosition);
  server.Write(cut.data());

  ClientInfo account;
  account.stamina = 24;
  account.refreshStaminaTime = Now();
  Serve<REQUEST_ACCOUNT_LOGIN>(RESPONSE_ACCOUNT_LOGIN{.clientInfo = account, .serverTime = DeviceTime()});
  // The one swallowed failure is expected and is taken out of the list, because the fixture's
  // destructor fails a test that leaves any there.
  EXPECT_THAT(std::exchange(swallowed, {}), SizeIs(1));
  EXPECT_EQ(context().mode, Mode::MainScene);
  EXPECT_EQ(GlobalMethod::Stamina(), 24);
  EXPECT_THAT(EarlyNotice(), HasSubstr(Localization("ConfirmBox/EntryUnusable")));
  EXPECT_THAT(EarlyNotice(), HasSubstr(Localization("ConfirmBox/EntryGivenBack")));
}

// Every empty slot of a deck, the equipment or the awake pieces holds uid 0, so no record may be filed under it.
TEST_F(Requests, ARecordOfUidZeroIsSkippedWithAWarningAndTheRestApplies) {
  std::vector<std::string> warnings;
  // Setting an empty sink returns the one in use, which the new sink then calls. Warnings are
  // copied for this test, and messages of every level still reach the earlier sink.
  Log::Sink errors = Log::SetSink(nullptr);
  Log::SetSink([&](Log::Level level, std::string_view text) {
    if (level == Log::Level::Warning) warnings.emplace_back(text);
    errors(level, text);
  });
  struct Case {
    const char* name;
    std::function<void()> answer;
    const char* answerName;
  };
  const Case cases[] = {
      {"the sign-in, also for a hero filed under another uid",
       [this] {
         // Just hero 7 and item 480 have a key and a uid that agree and are not zero. The others
         // have a zero as the key, as the uid or as both, and each of these forms has to be
         // skipped.
         SignInWith({.Hero = {{0, {.uID = 0, .iD = 10001}}, {5, {.uID = 0, .iD = 10002}}, {7, {.uID = 7, .iD = 10003}}},
                     .Item = {{480, Item(480, 3)}, {0, Item(481)}, {482, Item(0)}},
                     .Rune = {{0, RuneAt(9)}},
                     .AwakePiece = {{0, {.uID = 0, .uidHero = 7, .Position = 1}}}});
       },
       "RESPONSE_ACCOUNT_LOGIN"},
      {"a hero released from its soul stones",
       [this] {
         // Hero 7 is held from the start here, so both cases can expect the same records. The soul
         // stones are updated to 3 although the hero in the same answer is skipped.
         client().heroInfoMap[7] = {.uID = 7};
         RequestReleaseHero(480);
         Serve<REQUEST_RELEASE_HERO>(
             RESULT_RELEASE_HERO{.soulStoneItemInfo = Item(480, 3), .earnedHeroInfo = {.uID = 0, .iD = 10001}});
       },
       "RESULT_RELEASE_HERO"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    client().heroInfoMap.clear();
    client().itemInfoMap.clear();
    warnings.clear();
    one.answer();
    EXPECT_THAT(client().heroInfoMap, ElementsAre(Key(7)));
    // Looking up uid 0 must still give a blank hero, since this is how an empty slot is read.
    EXPECT_EQ(HeroInfoMap(0).iD, 0);
    EXPECT_THAT(client().itemInfoMap, ElementsAre(Key(480)));
    EXPECT_EQ(ItemInfoMap(480).count, 3);
    EXPECT_THAT(client().runeInfoMap, IsEmpty());
    EXPECT_THAT(client().awakePieceInfoMap, IsEmpty());
    // The warning has to name the answer that brought the record. One match is enough, since the
    // sign-in holds several such records.
    EXPECT_THAT(warnings, Contains(HasSubstr(one.answerName)));
  }
  // The replacement refers to local variables of this test, so the earlier sink is put back before
  // they are gone.
  Log::SetSink(errors);
}

// A date that does not exist leaves its clock as it was, and the answer applies everything else.
TEST_F(Requests, AChargeTimeThatIsNoDateLeavesItsClockAndTheRestApplies) {
  SYSTEMTIME noDate;
  noDate.wYear = 2024;
  // There is no month 13, so the value cannot be turned into a time.
  noDate.wMonth = 13;
  noDate.wDay = 1;
  // The clock and the expected value are set from one call, so that they are exactly equal.
  const DateTime charged = GlobalMethod::instance->lastStaminaChargeTime = Now();

  AddMail({.uID = 3});
  ReadMail(3);
  Serve<REQUEST_READ_MAIL>(
      RESULT_READ_MAIL{.mailUID = 3, .gold = 50, .stamina = 12, .medal = 4, .refreshStaminaTime = noDate});
  EXPECT_THAT(client().mailInfoMap, IsEmpty());
  EXPECT_EQ(GlobalMethod::Medal(), 4);
  EXPECT_EQ(GlobalMethod::Stamina(), 12);

  BuyStamina();
  // The stamina and the charge time come in one answer, and the bad time must not hold back the
  // 30.
  Serve<REQUEST_BUY_STAMINA>(RESULT_BUY_STAMINA{.stamina = 30, .remainCrystal = 7, .lastStaminaChargeTime = noDate});
  EXPECT_EQ(GlobalMethod::Stamina(), 30);
  EXPECT_EQ(GlobalMethod::instance->lastStaminaChargeTime, charged);

  // A sign-in carries two such times, the stamina's and the arena's. Neither may stop the rest of
  // the snapshot, which the nickname stands for.
  SignInWith({.clientInfo = {.nickName = "Ann", .refreshStaminaTime = noDate},
              .arenaInfo = {.LastStaminaChargeTime = noDate}});
  EXPECT_EQ(client().clientInfo.nickName, "Ann");
  EXPECT_EQ(GlobalMethod::instance->lastStaminaChargeTime, charged);
  EXPECT_THAT(swallowed, IsEmpty());
}

TEST_F(Requests, AnEnchantIsAlwaysShownInTheChatButSentOnlyWhileEventsAreOn) {
  client().clientInfo.nickName = "Ann";
  client().heroInfoMap[9] = {.uID = 9, .iD = 10001};
  MockFunction<void(const std::string&, ChatType)> chat;
  const Subscription window = chatLinePosted.Connect(chat.AsStdFunction());
  // The line is the nickname and the hero's design id joined by "&". Each call is expected exactly
  // once, so a line shown twice fails as well.
  EXPECT_CALL(chat, Call("Ann&10001", ChatType::UserHeroAwake1));
  EXPECT_CALL(chat, Call("Ann&10001", ChatType::UserHeroAwake2));

  for (const int level : {1, 2}) {
    // Events are off for the first enchant and on for the second.
    client().enableContentMap["EnableChatEvent"] = level == 2;
    HeroEnchant(9);
    Serve<REQUEST_HERO_ENCHANT>(RESULT_HERO_ENCHANT{.heroUID = 9, .enchantLv = level});
  }
  // Had the first enchant been sent too, its message would be read here first and would carry
  // UserHeroAwake1. One read therefore covers both rounds.
  EXPECT_EQ(server.Read<REQUEST_SAVE_CHAT>().chatType, ChatType::UserHeroAwake2);
}

TEST_F(Requests, AQuestPaysItsRowsCurrenciesAndTheAnswersRunes) {
  using enum Definition::RewardType;
  // The first daily quest is rewritten to pay a rune, 500 gold and 10 crystals, so the test does
  // not depend on the shipped table.
  QuestAttribute& row = tables().dayQuestAttributes.front();
  row.actionType = Definition::QuestActionType::StageClear;
  std::tie(row.reward1_Type, row.reward2_Type, row.reward3_Type) = std::tuple(RandomRune, Gold, Crystal);
  std::tie(row.reward2_Count, row.reward3_Count) = std::tuple(500, 10);
  // Starting from 1 shows that the reward is added and not set: 1 + 500 = 501.
  GlobalMethod::SetGold(1);
  RuneInfo rune;
  rune.uid = 77;

  int goldWhenListed = 0;
  // Notes the gold at the moment the signal is raised. If the rewards were paid after it, this
  // would still read 1.
  const Subscription listing = questRewardTaken.Connect([&](auto) { goldWhenListed = GlobalMethod::Gold(); });

  RequestQuestGetReward(Definition::QuestType::Day, row.id);
  // The rune comes from the answer, while the gold and the crystals come from the quest's row.
  Serve<REQUEST_QUEST_GET_REWARD>(RESULT_QUEST_GET_REWARD{.QuestID = row.id, .rewarRuneList = {rune}});
  EXPECT_EQ(DayQuestInfoMap(row.id).IsReward, 1);
  EXPECT_EQ(GlobalMethod::Gold(), 501);
  EXPECT_EQ(goldWhenListed, 501) << "the quests are listed anew once the rewards are paid";
  EXPECT_EQ(GlobalMethod::Crystal(), 10);
  EXPECT_TRUE(client().runeInfoMap.contains(77));
}

TEST_F(Requests, TheArenaFillsUpAShortDeckAndReportsAgainstTheStoredOpponent) {
  // A deck has three places, so the two heroes are sent with a 0 behind them. What is kept
  // afterwards is the deck in the answer, {6, 0, 0}, and not the one that was sent.
  RequestChangeArenaDeck({5, 6});
  const auto change = Serve<REQUEST_CHANGE_ARENA_DECK>(RESULT_CHANGE_ARENA_DECK{.arenaDeckUids = {6, 0, 0}});
  EXPECT_THAT(change.arenaDeckUids, ElementsAre(5, 6, 0));
  EXPECT_THAT(client().arenaInfo.UidDeployHeros, ElementsAre(6, 0, 0));

  Hear(arenaEndReported, "reported");
  Hear(arenaEnded, "ended");
  // The end of the game is reported without naming the opponent, so the uid has to come from this
  // record.
  client().eliteArenaUserInfo.userUID = 42;
  EndEliteArenaGame(true);
  const auto end = Serve<REQUEST_END_ELITE_ARENA>(
      RESULT_END_ELITE_ARENA{.arenaInfo = {.WinCount = 1}, .finalRewardItemInfo = Item(3, 2)});
  EXPECT_EQ(end.defenderUid, 42);
  EXPECT_EQ(client().eliteArenaInfo.WinCount, 1);
  EXPECT_EQ(ItemInfoMap(3).count, 2);
  EXPECT_THAT(heard, ElementsAre("reported", "ended"));
}

TEST_F(Requests, TheMerchantOpensOnlyForAListWithItsFirstSlot) {
  Hear(shopItemListReceived, "slots");
  Hear(equipmentShopOpened, "open");
  // A message of another type sent under the shop's command stands for a list that was cut short.
  // It must count as an empty list and leave the shop closed.
  RESULT_KICK truncated;
  truncated.cmdCommand = Protocol::RESULT_USERSHOP_VIEW;
  RequestShopItemList();
  Serve<REQUEST_USERSHOP_VIEW>(truncated);
  // A list with slot 1 alone refreshes the slots but does not open the shop; the one with slot 0
  // does both. With the cut message that makes three refreshes and one opening.
  for (const int slot : {1, 0}) {
    RequestShopItemList();
    Serve<REQUEST_USERSHOP_VIEW>(RESULT_USERSHOP_VIEW{.dicShopList = {{slot, UserShopInfo{}}}});
  }
  EXPECT_THAT(heard, ElementsAre("slots", "slots", "slots", "open"));
}

TEST_F(Requests, AReadMailPaysAndLeavesButATakenNicknameChangesNothing) {
  AddMail({.uID = 3});
  ReadMail(3);
  // Paying out and removing the mail belong to the same answer, so a mail cannot be read for its
  // reward twice.
  Serve<REQUEST_READ_MAIL>(RESULT_READ_MAIL{.mailUID = 3, .crystal = 20, .itemInfoList = {Item(8, 4)}});
  EXPECT_THAT(client().mailInfoMap, IsEmpty());
  EXPECT_EQ(ItemInfoMap(8).count, 4);

  ChangeNickname("Taken");
  // The answer repeats the wanted name even though it is taken, so the client has to go by
  // existNickName and not by the presence of a name.
  Serve<REQUEST_CHANGE_NICKNAME>(RESULT_CHANGE_NICKNAME{.existNickName = 1, .changedNickname = "Taken"});
  EXPECT_EQ(client().clientInfo.nickName, "");
  EXPECT_EQ(GlobalMethod::Crystal(), 20);
}

TEST_F(Requests, OnlyASuccessfulFoundingMakesAGuildMaster) {
  // Here 0 means success and -1 failure. The answer names guild 7 both times, so the uid alone
  // must not make the player a member.
  for (const int result : {-1, 0}) {
    RequestGuildCreate("Name", "", 1);
    Serve<REQUEST_GUILD_CREATE>(RESULT_GUILD_CREATE{.isSuccess = result, .guildUID = 7});
    EXPECT_EQ(IsGuildMember(), result == 0);
  }
  // The answer sets no rank; the client itself makes the founder the guild's master.
  EXPECT_EQ(client().guildUserInfo.guildMemberPermission, GuildMemberPermission::GuildMaster);
}

// The window stays open and live until the answer, so a second tap must not send the letter twice.
TEST_F(Requests, ALetterIsSentOnceUntilItsAnswer) {
  RequestSendMailUser(9, "Hello");
  RequestSendMailUser(9, "Hello");
  // Counts the answers still awaited rather than the messages sent, so the server does not have to
  // read anything.
  EXPECT_EQ(CountAwaited(Definition::Protocol::RESULT_SEND_MAIL_USER), 1);
}

// Several applicants may be let in at once, but a second tap on one of them before the answer must not ask again.
TEST_F(Requests, AMembersRankIsAskedOnceUntilItsAnswer) {
  constexpr auto permission = Definition::Protocol::RESULT_GUILD_PERMISSION;
  const auto allow = [](int64_t member) {
    RequestGuildPermission(member, "M", ChangePermissionType::AllowJoin, GuildMemberPermission::Normal);
  };
  allow(9);
  allow(9);
  allow(10);
  // Three taps, but the second one on member 9 is dropped, which leaves one request for 9 and one
  // for 10.
  EXPECT_EQ(CountAwaited(permission), 2);
  // This answer does not name its member, so the client has to match answers to requests by their
  // order.
  const RESULT_GUILD_PERMISSION allowed{.changePermissionType = ChangePermissionType::AllowJoin,
                                        .targetPermission = GuildMemberPermission::Normal};
  EXPECT_EQ(Serve<REQUEST_GUILD_PERMISSION>(allowed).targetUserUID, 9);
  // Member 9 has been answered and may be asked for again, now behind 10. The two reads that
  // follow confirm that order.
  allow(9);
  EXPECT_EQ(CountAwaited(permission), 2);
  EXPECT_EQ(Serve<REQUEST_GUILD_PERMISSION>(allowed).targetUserUID, 10);
  EXPECT_EQ(Serve<REQUEST_GUILD_PERMISSION>(allowed).targetUserUID, 9);
}

TEST_F(Requests, AGuildIsJoinedOnceUntilItsAnswerWhileOthersAreAppliedTo) {
  RequestGuildJoin({.uid = 5}, false);
  RequestGuildJoin({.uid = 5}, false);
  RequestGuildJoin({.uid = 6}, false);
  // Guild 5 is asked once despite two taps, and guild 6 is not held up by it.
  EXPECT_EQ(CountAwaited(Definition::Protocol::RESULT_GUILD_JOIN), 2);
}

TEST_F(Requests, TheGuildChatIsOpenFromJoiningUntilLeaving) {
  // The uid is larger than 32 bits can hold on purpose. Its low half is 5, and the room expected
  // below is 1005, which is 1000 plus that half.
  constexpr int64_t kGuildUID = (int64_t{1} << 32) + 5;
  // The chat server pumps the client while it waits; otherwise neither side would get any further
  // on this single thread.
  ScriptedServer chatServer([] { Pump(); });
  client().callBackChatIPEndPoint = chatServer.endPoint;
  const auto join = [&](int result, GuildMemberPermission rank) {
    RequestGuildJoin({}, false);
    Serve<REQUEST_GUILD_JOIN>(RESULT_GUILD_JOIN{.result = result, .guildUserInfo = {kGuildUID, 0, rank}});
  };

  // Result 3 leaves the player without a guild although the answer names one, 2 is an application
  // that still waits, and 1 is membership.
  join(3, GuildMemberPermission::Normal);
  EXPECT_EQ(client().guildUserInfo.guildUID, 0);
  join(2, GuildMemberPermission::WatingForJoin);
  // An applicant has no guild room yet, so the line must not be sent or awaited anywhere.
  RequestSendChattingMsg("too early", ChatType::GuildChat);
  EXPECT_FALSE(IsBusy());
  join(1, GuildMemberPermission::Normal);
  chatServer.Accept();
  EXPECT_EQ(chatServer.Read<REQUEST_CHATTING_ROOM_ENTER>().RoomNumber, 1005u);

  Hear(guildLeft, "left");
  RequestGuildPermission(1, "", ChangePermissionType::UnJoin, GuildMemberPermission::UnJoin);
  Serve<REQUEST_GUILD_PERMISSION>(RESULT_GUILD_PERMISSION{.changePermissionType = ChangePermissionType::UnJoin});
  EXPECT_FALSE(IsGuildMember());
  // When the player leaves by choice, a dialog is confirmed before the signal is checked; the test
  // of the push below expects it at once.
  ConfirmBox::instance->MessageYes();
  EXPECT_THAT(heard, SizeIs(1));
  EXPECT_TRUE(chatServer.ReadEnd());
}

TEST_F(Requests, APushThatPutsThePlayerOutOfTheGuildIsHandledAsLeaving) {
  constexpr int64_t kGuildUID = 5;
  ScriptedServer chatServer([] { Pump(); });
  JoinGuild(chatServer, kGuildUID);
  client().guildInfo = {.uid = kGuildUID, .nickname = "Owls"};
  Hear(guildLeft, "left");

  // A blank record is how the server says that the player belongs to no guild.
  Push(SEND_GUILD_PERMISSION{.guildUserInfo = {}});
  EXPECT_THAT(heard, ElementsAre("left")) << "at once, not after a dialog";
  EXPECT_FALSE(IsGuildMember());
  EXPECT_EQ(client().guildInfo.uid, 0);
  EXPECT_THAT(Notice(), HasSubstr("no longer a member"));
  EXPECT_TRUE(chatServer.ReadEnd());
  // The room's entry may still be awaited on the closed connection until the close reaches the main thread.
  EXPECT_FALSE(RequestSendChattingMsg("unheard", ChatType::GuildChat));
  EXPECT_FALSE(IsAwaited(Protocol::RESULT_SAVE_CHAT)) << "a line that is not sent is not kept either";

  // An applicant turned away is told as well.
  client().guildUserInfo = {kGuildUID, 0, GuildMemberPermission::WatingForJoin};
  // The push is the same as before. What chooses between "declined" and "no longer a member" is
  // the rank that the player held until then.
  Push(SEND_GUILD_PERMISSION{.guildUserInfo = {}});
  EXPECT_THAT(heard, ElementsAre("left", "left"));
  EXPECT_THAT(Notice(), HasSubstr("declined"));
}

// A refused entry, to the guild's room of a player whom the server no longer counts a member, or to a public room.
TEST_F(Requests, AChatServersRefusalConcernsItsRoomAloneNeverTheGame) {
  ScriptedServer chatServer([] { Pump(); });
  // Does for the chat server what Serve does for the game server: the time mark is reset before
  // the reply, and the client is pumped until a message has been handled.
  const auto refuseEntry = [&] {
    chatServer.Read<REQUEST_CHATTING_ROOM_ENTER>();
    client().successOnMessageTime = -1;
    chatServer.Reply(SMESSAGE_ERROR{.ErrorCmdCommand = Protocol::RESULT_CHATTING_ROOM_ENTER,
                                    .errorCode = Definition::ErrorCode::ACCOUNT_RESTRICTED_CONTENT});
    PumpUntil([] { return client().successOnMessageTime >= 0; });
  };
  // The room's entry is left unread here, because refuseEntry reads it and answers it with an
  // error.
  JoinGuild(chatServer, 5, false);
  // This request waits on the game's connection. It must still be awaited after the refusal, which
  // shows that the chat server's error touched no other connection.
  RequestGuildInfo();
  refuseEntry();
  EXPECT_EQ(EarlyNotice(), "");
  EXPECT_THAT(GuildChattingSocket::instance().AwaitedAnswers(), IsEmpty()) << "nothing waits to be asked again";
  ASSERT_FALSE(GuildChattingSocket::instance().IsConnected());
  EXPECT_TRUE(chatServer.ReadEnd());
  EXPECT_TRUE(IsGuildMember()) << "only the game tells the membership";
  EXPECT_TRUE(IsAwaited(Protocol::RESULT_GUILD_INFO));

  // The public room behaves differently from the guild's: the refused entry is forgotten, but the
  // connection stays open and still carries the player's lines.
  ChattingSocket::instance().StartConnect();
  chatServer.Accept();
  refuseEntry();
  EXPECT_EQ(EarlyNotice(), "");
  EXPECT_THAT(ChattingSocket::instance().AwaitedAnswers(), IsEmpty());
  ASSERT_TRUE(RequestSendChattingMsg("[Ann] : still here", ChatType::UserChat));
  EXPECT_EQ(chatServer.Read<SEND_NEW_CHATTING_MSG>().sendMsg, "[Ann] : still here") << "the public room stays open";
}

// The push went down with a cut, so the sign-in that follows is the first word of it.
TEST_F(Requests, AGuildLostWhileTheConnectionWasDownIsLeftAtTheNextSignInOnce) {
  constexpr int64_t kGuildUID = 5;
  ScriptedServer chatServer([] { Pump(); });
  JoinGuild(chatServer, kGuildUID);
  Hear(guildLeft, "left");

  // A sign-in without a guild record ends the membership that the client still remembered.
  SignInWith(RESPONSE_ACCOUNT_LOGIN{});
  EXPECT_THAT(heard, ElementsAre("left"));
  EXPECT_FALSE(IsGuildMember());
  EXPECT_THAT(Notice(), HasSubstr("no longer a member"));
  EXPECT_TRUE(chatServer.ReadEnd()) << "the guild's room closes";
  ConfirmBox::instance->MessageYes();

  // The second sign-in finds no guild to lose, so it raises no signal and shows no dialog.
  SignInWith(RESPONSE_ACCOUNT_LOGIN{});
  EXPECT_THAT(heard, ElementsAre("left")) << "told once";
  EXPECT_FALSE(ConfirmBox::instance->node().IsShown());
}

TEST_F(Requests, AGuildSearchSendsItsTextAlsoAsAnId) {
  // A space and a plus sign ahead of the digits are accepted. Text behind the number makes it no
  // id, and twenty digits are more than 64 bits hold; both are sent as 0. The text itself goes out
  // as typed, with its leading space.
  const std::pair<const char*, int64_t> cases[] = {{" +12345", 12345}, {"12 knights", 0}, {"99999999999999999999", 0}};
  for (const auto& [text, uid] : cases) {
    SearchGuild(text);
    const auto request = Serve<REQUEST_GUILD_SEARCH>(RESULT_GUILD_SEARCH{});
    EXPECT_EQ(request.uid, uid);
    EXPECT_EQ(request.nickName, text);
  }
}

TEST_F(Requests, ARefusedGuildEditNamesItsCode) {
  Hear(guildEditRefused, "again");
  // A refused edit has to do two things, show the server's code in the dialog and raise the
  // signal, and the test checks both.
  RequestGuildEditInfo(1, "Name", "", {}, 0);
  Serve<REQUEST_GUILD_EDIT_INFO>(RESULT_GUILD_EDIT_INFO{.result = 5});
  EXPECT_THAT(Notice(), HasSubstr("Code: 5"));
  EXPECT_THAT(heard, SizeIs(1));
}

// The history holds what players wrote, and keeps none of their markup or breaks; the welcome is the server's own.
TEST_F(Requests, TheChatHistoryIsLoadedOnceAndFollowedByTheWelcome) {
  // Both the markup and the line break must survive here, while the same things in a player's line
  // are replaced.
  client().welcomeMsg = "<b>Hello</b>\nall";
  const Subscription window = chatHistoryLoaded.Connect([this](const std::vector<ChatMsgInfo>& lines) {
    for (const ChatMsgInfo& line : lines) heard.push_back(line.chatString);
  });
  // Both subscriptions write to one list, so it also shows that the welcome comes after the
  // history.
  const Subscription welcome =
      chatLinePosted.Connect([this](const std::string& line, ChatType) { heard.push_back(line); });
  RequestLoadChat();
  // The second call must send nothing. A single answer is served below, and the client would still
  // be busy if two were awaited.
  RequestLoadChat();
  const RESULT_LOAD_CHAT history{
      .chatMsgInfoList = {{.chatString = "<i>public</i>\n[Bo] : mine", .chatType = ChatType::Notice}},
      .guildChatMsgInfoList = {{.chatString = "guild"}}};
  EXPECT_EQ(Serve<REQUEST_LOAD_CHAT>(history).roomNumber, 100);
  // In a player's line the angle brackets become round ones and the line break a space. Public
  // lines come before those of the guild.
  EXPECT_THAT(heard, ElementsAre("(i)public(/i) [Bo] : mine", "guild", "<b>Hello</b>\nall"));
  EXPECT_FALSE(IsBusy());
}

}  // namespace
