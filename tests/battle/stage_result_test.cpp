#include "battle/stage/result/stage_result.hpp"

#include "battle/stage/result/stage_quests.hpp"
#include "battle/stage/result/stage_result_hero_icon.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/modes.hpp"
#include "net/requests/stages.hpp"
#include "tests/support/stage_test.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/player/wallet.hpp"
#include "wire/messages/error.hpp"
#include "wire/messages/modes.hpp"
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

// Here the server cannot be reached: the end stays parked, and the player is not held.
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

}  // namespace
