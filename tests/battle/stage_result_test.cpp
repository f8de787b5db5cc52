#include "battle/stage/result/stage_result.hpp"

#include "battle/stage/result/stage_quests.hpp"
#include "battle/stage/result/stage_result_hero_icon.hpp"
#include "engine/services/device.hpp"
#include "engine/services/game_service.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/modes.hpp"
#include "net/requests/stages.hpp"
#include "tests/support/stage_test.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/player/wallet.hpp"
#include "ui/windows/window_stack.hpp"
#include "wire/messages/error.hpp"
#include "wire/messages/modes.hpp"
#include "wire/messages/quests.hpp"
#include "wire/messages/session.hpp"
#include "wire/messages/stages.hpp"

namespace {

using namespace MsgStruct;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class StageResults : public StageTest {
 protected:
  static RESULT_STAGE_RESULT Answer(int heroGetExp = 0) {
    RESULT_STAGE_RESULT answer{.accountLevel = 1, .heroGetExp = heroGetExp};
    answer.stageInfo.stageID = firstStage;
    return answer;
  }

  static void End(bool isWon, const RESULT_STAGE_RESULT& answer) {
    StageResult::instance->Init(isWon);
    ServerMessage::stageEnded.Raise(answer);
  }

  static Node& Panel(const std::string& path) { return Hud("StageResult/SuccessWindow/" + path); }
  static int Need(int level) { return GlobalData::instance->HeroLevelAttributeMap(level).exp; }
};

TEST_F(StageResults, QuestsAreJudgedOnTheDeckAsItStands) {
  using enum Definition::StageQuestType;
  SetDeck({1, 0, 2});
  Begin();
  stage().myTeamOnDamageCount = 5;
  hero()->maxHp = 100;
  hero()->currentHP = 30;
  const int rune = static_cast<int>(hero()->monsterAttribute->runeType);

  const std::vector<std::tuple<Definition::StageQuestType, int, bool>> cases{
      {TimeAttack, 60, true},    {TimeAttack, 59, false}, {MinHit, 6, true},         {MinHit, 5, false},
      {RemainHp, 30, true},      {RemainHp, 31, false},   {UseHeroCount, 2, true},   {UseHeroCount, 1, false},
      {MustUseHero, leon, true}, {MustUseHero, 1, false}, {UseRuneType, rune, true}, {UseRuneType, rune + 1, false},
      {None, 0, false}};
  for (const auto& [type, value, isMet] : cases) {
    EXPECT_EQ(IsStageQuestMet(type, value, 60), isMet) << EnumName(type) << " " << value;
  }

  MonsterFSM::Registered(2)->Unregister();
  EXPECT_FALSE(IsStageQuestMet(RemainHp, 1, 0));
  EXPECT_TRUE(IsStageQuestMet(UseRuneType, rune, 0));
}

TEST_F(StageResults, VictoryShowsAndStoresItsRewards) {
  Begin();
  RESULT_STAGE_RESULT answer = Answer(Need(1) + 3);
  answer.getGold = 119;
  answer.isFirstClear = true;
  answer.stageInfo.isCompleteQuests = {1, 0, 1};
  answer.thisTImeFirstClearItemInfo = answer.finalFirstClearItemInfo = ItemInfo(21101, 1);
  answer.finalFirstClearItemInfo.uID = 77;
  End(true, answer);
  EXPECT_FALSE(Panel("StageQuest/Star1").IsShown());
  RunSeconds(1.5f);

  EXPECT_EQ(Panel("ItemGroupTr/Gold/GoldCount").Get<Label>()->text(), "119");
  EXPECT_TRUE(Panel("StageQuest/Star1").IsShown());
  EXPECT_FALSE(Panel("StageQuest/Star2").IsShown());
  EXPECT_TRUE(Panel("ItemGroupTr").Search("FirstReward"));
  EXPECT_EQ(GlobalMethod::Gold(), 119);
  EXPECT_EQ(ServerMessage::ItemInfoMap(77).iD, 21101);
  EXPECT_EQ(ServerMessage::HeroInfoMap(1).lv, 2);
  EXPECT_EQ(ServerMessage::HeroInfoMap(1).exp, 3);
  EXPECT_EQ(context().newStageID, firstStage + 1);
}

TEST_F(StageResults, HeroStopsAtTheAccountsCapEvenWhenTheResultIsLeftAtOnce) {
  Begin();
  End(true, Answer(100'000'000));
  GlobalPropertie::sceneSwitching.Raise();

  const int cap = GlobalData::instance->AccountLevelAttributeMap(1).maxHeroLevel;
  EXPECT_EQ(ServerMessage::HeroInfoMap(1).lv, cap);
  EXPECT_EQ(ServerMessage::HeroInfoMap(1).exp, Need(cap));
}

TEST_F(StageResults, TheStarRewardIsToldOnlyWhileTheResultIsOpen) {
  Begin();
  RESULT_STAGE_RESULT answer = Answer();
  answer.stageInfo.isCompleteQuests = {1, 1, 1};
  answer.isGetStageQuestReward = true;
  End(true, answer);
  RunSeconds(2);
  EXPECT_THAT(DialogText(), HasSubstr("All three stars"));
  ConfirmBox::instance->MessageYes();

  // The player took a way out at once: the next scene must not open under the notice.
  End(true, answer);
  RunSeconds(0.2f);
  GlobalPropertie::sceneSwitching.Raise();
  RunSeconds(2);
  EXPECT_EQ(DialogText(), "");
}

TEST_F(StageResults, DefeatOffersAReplayToThoseWithStamina) {
  Begin();
  End(false, Answer());
  EXPECT_FALSE(Panel("BackGround/VictoryImage").IsShown());
  EXPECT_FALSE(Panel("BtnGroup/BtnNextStage").IsShown());

  GlobalMethod::instance->lastStaminaChargeTime = ServerMessage::Now();
  GlobalMethod::SetStamina(5);
  TapHud("StageResult/SuccessWindow/BtnGroup/BtnRePlay");
  EXPECT_THAT(DialogText(), HasSubstr("tamina"));
  EXPECT_THAT(Requests<REQUEST_ENTER_STAGE>(), IsEmpty());

  GlobalMethod::SetStamina(6);
  StageResult::instance->MessageReplay();
  EXPECT_THAT(Requests<REQUEST_ENTER_STAGE>(), SizeIs(1));
}

// A result left open over midnight replays a stage whose plays the new day has given back, and refuses only today's.
TEST_F(StageResults, AReplayCountsOnlyTodaysPlays) {
  constexpr int hardStage = 32001;
  context().SetStageID(hardStage);
  Begin();
  End(false, Answer());
  GlobalMethod::instance->lastStaminaChargeTime = ServerMessage::Now();
  GlobalMethod::SetStamina(50);
  for (const bool isYesterday : {false, true}) {
    const DateTime entered = isYesterday ? ServerMessage::Now().AddDays(-1) : ServerMessage::Now();
    player().stageInfoMap[hardStage] = {.stageID = hardStage, .todayPlayCount = 3, .lastEnterDate = entered};
    StageResult::instance->MessageReplay();
    EXPECT_THAT(Requests<REQUEST_ENTER_STAGE>(), SizeIs(isYesterday ? 1 : 0)) << "entered yesterday: " << isYesterday;
    EXPECT_EQ(DialogText().empty(), isYesterday);
    if (!isYesterday) ConfirmBox::instance->MessageYes();
  }
}

// A result left open over midnight replays today's weekday dungeon: yesterday's is closed to entry. A deck that does
// not meet today's condition, which the server would refuse, is not sent; the player is told who may enter.
TEST_F(StageResults, AWeekdayDungeonReplayedAfterMidnightIsTodays) {
  constexpr int wednesdayHard = 34103, thursdayHard = 34104, sope = 10004;
  context().SetStageID(wednesdayHard);
  Begin();
  End(false, Answer());
  GlobalMethod::instance->lastStaminaChargeTime = ServerMessage::Now();
  GlobalMethod::SetStamina(50);
  clockStart = clockStart.AddDays(1);
  RunFrames(2);
  StageResult::instance->MessageReplay();
  EXPECT_THAT(Requests<REQUEST_ENTER_STAGE>(), IsEmpty()) << "Leon is no wizard";
  EXPECT_EQ(DialogText(), "Who may enter: Wizards only");
  ConfirmBox::instance->MessageYes();

  player().heroInfoMap[1].iD = sope;
  StageResult::instance->MessageReplay();
  ASSERT_THAT(Requests<REQUEST_ENTER_STAGE>(), SizeIs(1));
  EXPECT_EQ(Requests<REQUEST_ENTER_STAGE>()[0].enterStageID, thursdayHard);
}

// Here the server cannot be reached: the end stays parked, and the player is not held.
// The answer to an end sent again comes on top of a sign-in that may already hold what it paid, and the sign-in that
// follows it brings the server's records: a bar still filling must not write its hero over them.
TEST_F(StageResults, ASignInWhileTheBarFillsKeepsTheServersHero) {
  Begin();
  player().heroInfoMap[1].lv = 2;
  player().heroInfoMap[1].exp = 3;
  End(true, Answer(Need(2) + 5));
  player().heroInfoMap[1] = {.uID = 1, .iD = player().heroInfoMap[1].iD, .lv = 2, .exp = 3};
  ServerMessage::signedIn.Raise();
  RunSeconds(1.5f);
  GlobalPropertie::sceneSwitching.Raise();

  EXPECT_EQ(ServerMessage::HeroInfoMap(1).lv, 2);
  EXPECT_EQ(ServerMessage::HeroInfoMap(1).exp, 3);
}

TEST_F(StageResults, AnEndLeftWithoutAnswerOffersTheWayHomeAndKeepsItsRequest) {
  constexpr float patience = 20;
  Begin();
  StageResult::instance->Init(true);
  RunSeconds(patience - 1);
  EXPECT_EQ(DialogText(), "");
  RunSeconds(2);
  EXPECT_THAT(DialogText(), HasSubstr("not answered"));

  // Staying asks again later; an answer takes the question away.
  ConfirmBox::instance->MessageNo();
  RunSeconds(patience + 1);
  EXPECT_THAT(DialogText(), HasSubstr("not answered"));
  ServerMessage::stageEnded.Raise(Answer());
  EXPECT_EQ(DialogText(), "");
  RunSeconds(patience + 1);
  EXPECT_EQ(DialogText(), "");

  StageResult::instance->Init(false);
  RunSeconds(patience + 1);
  ConfirmBox::instance->MessageYes();
  EXPECT_EQ(context().mode, Mode::MainScene);
  EXPECT_THAT(Requests<REQUEST_STAGE_RESULT>(), SizeIs(2));
}

TEST_F(StageResults, SurvivalSharesItsGoldByPlace) {
  context().survivalHeroUID = 1;
  player().clientInfo.nickName = "Me";
  player().vsUserNameMap[8] = {"Rival", "#3BB4CCFF"};
  Begin(Mode::Survival);
  stage().survivalScoreMap[8] = 300;
  StageResult::instance->Init(true);
  ServerMessage::survivalEnded.Raise({.isWin = true, .accountLevel = 1, .rewardGold = 1000, .rank = 2});

  EXPECT_EQ(GlobalMethod::Gold(), 500);
  EXPECT_EQ(Panel("AddInfoText").Get<Label>()->text(),
            "1. <color=#3BB4CCFF>Rival</color><color=#F7BE29FF> 1000Gold</color>\n"
            "2. <color=#FFFFFFFF>Me</color><color=#F7BE29FF> 500Gold</color>\n");
}

// A survival run is fought by one hero, who need not be in the deck, and the server grows that hero alone: so does the
// client, whether the result is shown or was left before its answer came.
class SurvivalGrowth : public StageResults, public testing::WithParamInterface<bool> {};

TEST_P(SurvivalGrowth, ShowsAndGrowsOnlyTheHeroThatFought) {
  const bool isLeaving = GetParam();
  SetDeck({1, 2});
  player().heroInfoMap[3] = {.uID = 3, .iD = leon, .lv = 1};
  context().survivalHeroUID = 3;
  Begin(Mode::Survival);
  StageResult::instance->Init(true);
  if (isLeaving) GlobalPropertie::sceneLeaving.Raise();
  ServerMessage::survivalEnded.Raise({.isWin = true, .accountLevel = 1, .enterHeroUID = 3, .heroGetExp = 5});
  RunSeconds(1.5f);
  GlobalPropertie::sceneSwitching.Raise();

  EXPECT_EQ(ServerMessage::HeroInfoMap(3).exp, 5);
  EXPECT_EQ(ServerMessage::HeroInfoMap(1).exp, 0);
  EXPECT_EQ(ServerMessage::HeroInfoMap(2).exp, 0);
  int icons = 0;
  Panel("HeroGroupTr").Walk(Among::Shown, [&](Node& node) { icons += node.Get<StageResultHeroIcon>() ? 1 : 0; });
  EXPECT_EQ(icons, isLeaving ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(StageResults, SurvivalGrowth, testing::Bool(),
                         [](const auto& info) { return info.param ? "LeftAtOnce" : "Shown"; });

// Each way on from the result asks for one entry until its answer, and says nothing of a second tap meanwhile.
struct WayOn {
  const char* name;
  Definition::Mode mode;
  void (StageResult::*tap)();
  Definition::Protocol request;
};

class WaysOn : public StageTest, public testing::WithParamInterface<WayOn> {};

TEST_P(WaysOn, AskOneEntryUntilItsAnswer) {
  const WayOn& way = GetParam();
  context().SetMineID(1);
  Begin(way.mode, openField);
  StageResult& result = *StageResult::instance;
  result.Init(true);
  if (way.mode == Mode::Mine) ServerMessage::mineEnded.Raise({.mineInfo = {.stageID = 1}});
  GlobalMethod::instance->lastStaminaChargeTime = ServerMessage::Now();
  GlobalMethod::SetStamina(50);
  const auto sent = [&way] {
    return std::ranges::count_if(GameSocket::instance().ResendPacketList, [&way](const auto& packet) {
      return packet.SendMsgPacket->cmdCommand == way.request;
    });
  };

  (result.*way.tap)();
  (result.*way.tap)();
  EXPECT_EQ(sent(), 1);
  EXPECT_EQ(DialogText(), "");
}

INSTANTIATE_TEST_SUITE_P(StageResults, WaysOn,
                         testing::Values(WayOn{"Replay", Definition::Mode::Stage, &StageResult::MessageReplay,
                                               Definition::Protocol::REQUEST_ENTER_STAGE},
                                         WayOn{"NextStage", Definition::Mode::Stage, &StageResult::MessageNextStage,
                                               Definition::Protocol::REQUEST_ENTER_STAGE},
                                         WayOn{"MineReplay", Definition::Mode::Mine, &StageResult::MessageReplay,
                                               Definition::Protocol::REQUEST_ENTER_MINE}),
                         [](const auto& info) { return std::string(info.param.name); });

// An error that has nothing to do with the battle came during the end's slow motion, and its one button took the
// player to the lobby: the end that the battle decided still goes out, once, and its answer, which finds the result on
// its way out, still reaches the player's records.
struct EndOnTheWayHome {
  Definition::Mode mode;
  Definition::Protocol request;
};

class HomeDuringTheEnd : public StageTest, public testing::WithParamInterface<EndOnTheWayHome> {};

TEST_P(HomeDuringTheEnd, IsReportedOnceAndItsAnswerCounts) {
  context().SetMineID(1);
  context().SetGuildWarTileID(10);
  context().survivalHeroUID = 1;
  Begin(GetParam().mode, openField);
  IngameUI::instance->EndGame(true);
  RunFrames(5);
  ServerMessage::StaticOnMessage(Nexo::buffer(SMESSAGE_ERROR{
      .ErrorCmdCommand = Definition::Protocol::RESULT_QUEST_UPDATE, .errorCode = Definition::ErrorCode::UNKNOWN}
                                                  .ToByte()
                                                  .data()));
  TempConfirmBox::instance()->MessageYes();
  EXPECT_EQ(context().mode, Mode::MainScene);
  RunSeconds(2);
  TakeErrors();  // the lobby's scene has components that a battle's test does not know
  const auto& sent = GameSocket::instance().ResendPacketList;
  EXPECT_EQ(std::ranges::count_if(
                sent, [](const auto& packet) { return packet.SendMsgPacket->cmdCommand == GetParam().request; }),
            1);

  if (GetParam().mode != Mode::Stage) return;
  RESULT_STAGE_RESULT answer{.accountLevel = 1, .getGold = 40};
  answer.stageInfo.stageID = firstStage;
  ServerMessage::stageEnded.Raise(answer);
  EXPECT_EQ(GlobalMethod::Gold(), 40);
  EXPECT_TRUE(ServerMessage::instance->stageInfoMap.contains(firstStage));
  EXPECT_FALSE(Hud("StageResult/SuccessWindow").IsShown());
}

INSTANTIATE_TEST_SUITE_P(
    StageResults, HomeDuringTheEnd,
    testing::Values(EndOnTheWayHome{Definition::Mode::Stage, Definition::Protocol::REQUEST_STAGE_RESULT},
                    EndOnTheWayHome{Definition::Mode::Raid, Definition::Protocol::REQUEST_END_RAID_GAME},
                    EndOnTheWayHome{Definition::Mode::Mine, Definition::Protocol::REQUEST_MINE_END},
                    EndOnTheWayHome{Definition::Mode::GuildWar, Definition::Protocol::REQUEST_END_GUILD_WAR},
                    EndOnTheWayHome{Definition::Mode::Survival, Definition::Protocol::REQUEST_END_SURVIVAL},
                    EndOnTheWayHome{Definition::Mode::Defender, Definition::Protocol::REQUEST_END_DEFENDER},
                    EndOnTheWayHome{Definition::Mode::DefendingChanmpion,
                                    Definition::Protocol::REQUEST_END_DEFENDING_CHAMPION},
                    EndOnTheWayHome{Definition::Mode::Arena, Definition::Protocol::REQUEST_END_ARENA}),
    [](const auto& info) { return EnumName(info.param.mode); });

// The boss fell while the server could not be reached: the end is decided, and only its answer makes the clear, its
// stars and its reward the player's. Closing the window asks first, wherever the end stands, and staying takes nothing
// away, not even the way home's offer.
struct EndStands {
  const char* name;
  bool isReported = false;
  bool isWayHomeOffered = false;
};

void PrintTo(const EndStands& stands, std::ostream* out) { *out << stands.name; }

class CloseBeforeTheAnswer : public StageResults, public testing::WithParamInterface<EndStands> {};

TEST_P(CloseBeforeTheAnswer, AsksFirstAndStayingKeepsTheWait) {
  const auto isReported = [] { return !Requests<REQUEST_STAGE_RESULT>().empty(); };
  Begin();
  IngameUI::instance->EndGame(true);
  RunFrames(5);
  if (GetParam().isReported) ASSERT_TRUE(RunUntil(isReported));
  if (GetParam().isWayHomeOffered) {
    RunSeconds(21);
    ASSERT_THAT(DialogText(), HasSubstr("not answered"));
  }
  EXPECT_EQ(isReported(), GetParam().isReported);

  // A double click asks once.
  Application::RequestClose();
  Application::RequestClose();
  EXPECT_THAT(DialogText(), HasSubstr("has not yet confirmed the end"));
  ConfirmBox::instance->MessageNo();
  EXPECT_FALSE(Application::IsQuitting());
  if (GetParam().isWayHomeOffered) EXPECT_THAT(DialogText(), HasSubstr("not answered"));
  EXPECT_TRUE(AwaitRequest<REQUEST_STAGE_RESULT>().isSuccess) << "the end goes out as it would have";

  Application::RequestClose();
  ConfirmBox::instance->MessageYes();
  EXPECT_TRUE(Application::IsQuitting());
  Application::CancelQuit();

  // Once answered, what the battle earned is the player's, and the window closes at once.
  Serve(Answer());
  Application::RequestClose();
  EXPECT_TRUE(Application::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(StageResults, CloseBeforeTheAnswer,
                         testing::Values(EndStands{"InTheSlowMotion"}, EndStands{"AtTheResult", true},
                                         EndStands{"OfferingTheWayHome", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The way home leaves the end queued, and the lobby is still loading when the window is closed.
TEST_F(StageResults, ClosingOnTheWayHomeAsksFirst) {
  Begin();
  StageResult::instance->Init(true);
  RunSeconds(21);
  ASSERT_THAT(DialogText(), HasSubstr("not answered"));
  ConfirmBox::instance->MessageYes();
  ASSERT_EQ(context().mode, Definition::Mode::MainScene);

  Application::RequestClose();
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_THAT(DialogText(), HasSubstr("has not yet confirmed the end"));
  RunSeconds(2);
  TakeErrors();  // the lobby's scene has components that a battle's test does not know
}

// Every other way out of the game than the close button, at the result and in the lobby after the way home, asks first
// while the end is unconfirmed; staying keeps the game, and once the answer has come each quits at once. A kick has
// signed the connection out, which refuses all it carries from then on, so staying after it signs in again, which takes
// the account back from the device that took it, as the question says.
struct WayOut {
  const char* name;
  bool isInTheLobby;
  std::function<void()> take;  // as the player does it, saying yes to any question of its own
  bool isSignedOut = false;
  const char* question = "has not yet confirmed the end";
};

constexpr const char* kTakenBack = "If you don't quit, this device signs in again, and the other device is signed out.";

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

// Escape in a battle pauses it; in the lobby it asks to quit.
void QuitQuestion() {
  GlobalMethod::MoveBack();
  const auto asked = ConfirmBox::instance->Asking();
  if (asked && asked->contents == "Are you sure you want to quit the game?") ConfirmBox::instance->MessageYes();
}

void NoToDownloadAgain() {
  TempConfirmBox::instance()->Init(GlobalMethod::QuitOnNoCB, BtnType::YesOrNo, "Notice", "Try again?");
  TempConfirmBox::instance()->MessageNo();
}

void Kicked() {
  ServerMessage::StaticOnMessage(RESULT_KICK{}.ToByte());
  ConfirmBox::instance->MessageYes();
}

// The refusals come before the content too, so they take the title's own box.
void Disconnected() {
  ServerMessage::StaticOnMessage(SMESSAGE_ERROR{.ErrorCmdCommand = Definition::Protocol::RESULT_READ_MAIL,
                                                .errorCode = Definition::ErrorCode::SERVER_DISCONNECT}
                                     .ToByte());
  TempConfirmBox::instance()->MessageYes();
}

class EveryWayOut : public StageResults, public testing::WithParamInterface<WayOut> {};

TEST_P(EveryWayOut, AsksFirstWhileTheEndIsUnconfirmed) {
  Begin();
  GameSocket::instance().IsLogin = true;
  StageResult::instance->Init(true);
  RunFrames(5);
  if (GetParam().isInTheLobby) {
    RunSeconds(21);
    ASSERT_THAT(DialogText(), HasSubstr("not answered"));
    ConfirmBox::instance->MessageYes();
    ASSERT_EQ(context().mode, Definition::Mode::MainScene);
  }

  GetParam().take();
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_THAT(DialogText(), AllOf(HasSubstr("has not yet confirmed the end"), HasSubstr(GetParam().question)));
  EXPECT_EQ(GameSocket::instance().isTakenOver, GetParam().isSignedOut);
  ConfirmBox::instance->MessageNo();
  EXPECT_FALSE(Application::IsQuitting());
  ASSERT_THAT(Requests<REQUEST_STAGE_RESULT>(), SizeIs(1)) << "the end still goes out";
  EXPECT_FALSE(GameSocket::instance().isTakenOver) << "staying takes the account back";

  Serve(Answer());
  GetParam().take();
  EXPECT_TRUE(Application::IsQuitting());
  TakeErrors();  // the lobby's scene has components that a battle's test does not know
}

INSTANTIATE_TEST_SUITE_P(StageResults, EveryWayOut,
                         testing::Values(WayOut{"DownloadAtTheResult", false, NoToDownloadAgain},
                                         WayOut{"KickAtTheResult", false, Kicked, true, kTakenBack},
                                         WayOut{"DisconnectAtTheResult", false, Disconnected},
                                         WayOut{"QuitQuestionInTheLobby", true, QuitQuestion},
                                         WayOut{"DownloadInTheLobby", true, NoToDownloadAgain},
                                         WayOut{"KickInTheLobby", true, Kicked, true, kTakenBack},
                                         WayOut{"DisconnectInTheLobby", true, Disconnected}),
                         [](const auto& info) { return std::string(info.param.name); });

// The offer's time came while the player was being asked: the question stands, and staying brings the offer.
TEST_F(StageResults, TheWayHomeWaitsForTheQuestionToQuit) {
  Begin();
  StageResult::instance->Init(true);
  RunSeconds(19);
  Application::RequestClose();
  RunSeconds(3);
  EXPECT_THAT(DialogText(), HasSubstr("has not yet confirmed the end"));
  ConfirmBox::instance->MessageNo();
  RunFrames(2);
  EXPECT_THAT(DialogText(), HasSubstr("not answered"));
}

// A kick took the box from the question, whose close then asks again: staying still brings the offer back.
TEST_F(StageResults, AKickOverTheQuestionKeepsTheWayHome) {
  Begin();
  StageResult::instance->Init(true);
  RunSeconds(21);
  ASSERT_THAT(DialogText(), HasSubstr("not answered"));
  Application::RequestClose();
  ServerMessage::StaticOnMessage(RESULT_KICK{}.ToByte());
  ConfirmBox::instance->MessageYes();
  ASSERT_THAT(DialogText(), HasSubstr(kTakenBack));
  Application::RequestClose();
  EXPECT_THAT(DialogText(), HasSubstr(kTakenBack)) << "the question stands, in its own words";
  ConfirmBox::instance->MessageNo();
  RunFrames(2);
  EXPECT_THAT(DialogText(), HasSubstr("not answered"));
}

// The way home would lead into a game that another device has signed out, where nothing reaches the server: a kick not
// yet answered keeps the box, and the offer comes once the player has stayed and the answer is still due.
TEST_F(StageResults, TheWayHomeWaitsForTheChoiceAfterAKick) {
  Begin();
  GameSocket::instance().IsLogin = true;
  StageResult::instance->Init(true);
  RunFrames(5);
  ServerMessage::StaticOnMessage(RESULT_KICK{}.ToByte());
  const std::string kick = DialogText();
  RunSeconds(21);
  EXPECT_EQ(DialogText(), kick);
  ConfirmBox::instance->MessageYes();
  ASSERT_THAT(DialogText(), HasSubstr(kTakenBack));
  ConfirmBox::instance->MessageNo();
  RunFrames(2);
  EXPECT_THAT(DialogText(), HasSubstr("not answered"));
}

// "Defeat 100 zombies" stands at 40 when a zombie falls in a won battle. However the end's answer fares, shown at the
// result, taken on the way home or lost, the kill counts once, and an answer adds the stars' crystals and advances the
// game service's achievement as the result would have.
using Definition::Mode;

// A game service that the player has signed in to, and that counts the steps its achievements advance.
class SignedInGameService : public GameService {
 public:
  explicit SignedInGameService(int& steps) : steps(steps) {}
  void Activate(const Configuration&) override {}
  void Authenticate(SignInDone done) override {
    if (done) done(true, "");
  }
  bool IsAuthenticated() const override { return true; }
  std::string UserId() const override { return "player"; }
  std::string IdToken() const override { return ""; }
  std::string ServerAuthCode() const override { return ""; }
  void ReportProgress(const std::string&, double) override {}
  void IncrementAchievement(const std::string&, int added) override { steps += added; }
  void ReportScore(const std::string&, int64_t, Done done) override {
    if (done) done(true);
  }
  void ShowAchievements() override {}
  void ShowLeaderboard() override {}

 private:
  int& steps;
};

struct SignedIn {
  explicit SignedIn(int& steps) { GameService::SetProvider(std::make_unique<SignedInGameService>(steps)); }
  ~SignedIn() { GameService::SetProvider(nullptr); }
  SignedIn(const SignedIn&) = delete;
  SignedIn& operator=(const SignedIn&) = delete;
};
enum class Fate { AnsweredAtTheResult, AnsweredAfterHome, Lost };

struct KilledInTheEnd {
  const char* name;
  Definition::Mode mode;
  bool isWon;
  Fate fate;
  int kills;
  int crystals;
  int achievementSteps;
};

void PrintTo(const KilledInTheEnd& c, std::ostream* out) { *out << c.name; }

class KillsAtTheEnd : public StageResults, public testing::WithParamInterface<KilledInTheEnd> {
 protected:
  static constexpr int zombie = 13003, twentyZombies = 901, hundredZombies = 902, level = 15;

  void ServeTheEnd() {
    if (GetParam().mode == Mode::Raid)
      return Serve(RESULT_END_RAID_GAME{.isClear = GetParam().isWon, .accountLevel = level});
    RESULT_STAGE_RESULT answer = Answer();
    answer.accountLevel = level;
    answer.isGetStageQuestReward = true;
    answer.stageInfo.isCompleteQuests = {1, 1, 1};
    Serve(answer);
  }

  static int ZombiesReported() {
    int kills = 0;
    for (const REQUEST_QUEST_UPDATE& update : Requests<REQUEST_QUEST_UPDATE>()) {
      if (update.QuestID == hundredZombies) kills += update.AddTargetValue;
    }
    return kills;
  }
};

TEST_P(KillsAtTheEnd, CountOnceAndTheAnswerAddsWhatTheResultWould) {
  const KilledInTheEnd& c = GetParam();
  int achievementSteps = 0;
  const SignedIn signedIn(achievementSteps);
  Begin(c.mode, openField);
  player().clientInfo.accountLevel = level;
  player().clientInfo.crystal = 100;
  player().achievementMap[twentyZombies] = {.IsReward = 1};
  player().achievementMap[hundredZombies] = {.TargetValue = 40};
  stage().DeadMonsterMap[zombie] = 1;

  IngameUI::instance->EndGame(c.isWon);
  ASSERT_TRUE(RunUntil([] {
    return GameSocket::instance().Awaits(Definition::Protocol::RESULT_STAGE_RESULT) ||
           GameSocket::instance().Awaits(Definition::Protocol::RESULT_END_RAID_GAME);
  }));
  EXPECT_EQ(ZombiesReported(), c.kills) << "as soon as the end is reported";
  if (c.fate == Fate::AnsweredAtTheResult) ServeTheEnd();
  RunSeconds(21);
  if (c.fate != Fate::AnsweredAtTheResult) {
    ASSERT_THAT(DialogText(), HasSubstr("not answered"));
    ConfirmBox::instance->MessageYes();
    ASSERT_EQ(context().mode, Mode::MainScene);
    RunSeconds(2);
    TakeErrors();  // the lobby's scene has components that a battle's test does not know
  }
  if (c.fate == Fate::AnsweredAfterHome) ServeTheEnd();
  RunSeconds(3);
  EXPECT_EQ(ZombiesReported(), c.kills);
  EXPECT_EQ(GlobalMethod::Crystal(), c.crystals);
  EXPECT_EQ(achievementSteps, c.achievementSteps);
}

INSTANTIATE_TEST_SUITE_P(
    StageResults, KillsAtTheEnd,
    testing::Values(KilledInTheEnd{"StageAnsweredAtTheResult", Mode::Stage, true, Fate::AnsweredAtTheResult, 1, 110, 1},
                    KilledInTheEnd{"StageAnsweredAfterHome", Mode::Stage, true, Fate::AnsweredAfterHome, 1, 110, 1},
                    KilledInTheEnd{"StageLost", Mode::Stage, true, Fate::Lost, 1, 100, 0},
                    KilledInTheEnd{"RaidAnsweredAfterHome", Mode::Raid, true, Fate::AnsweredAfterHome, 1, 100, 1},
                    KilledInTheEnd{"RaidDefeat", Mode::Raid, false, Fate::AnsweredAtTheResult, 0, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
