// Buttons whose request spends or collects: a second tap before the answer asks nothing, and a refusal or a lost
// answer gives the button back; a lost battle entry at once, the others once the sign-in has come.
#include "heroes/deck/select_hero_window.hpp"
#include "heroes/detail/hero_info_window.hpp"
#include "heroes/enchant/enchant_rune_window.hpp"
#include "lobby/arena/arena_info_window.hpp"
#include "lobby/arena/elite_arena_info_window.hpp"
#include "lobby/stages/stage_info_window.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/arena.hpp"
#include "shop/items/lucky_box_window.hpp"
#include "tests/support/lobby_test.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/elite_arena.hpp"
#include "wire/messages/heroes.hpp"
#include "wire/messages/shops.hpp"
#include "wire/messages/stages.hpp"

namespace {

using namespace Definition;
using namespace MsgStruct;

constexpr int hardStage = 32001, normalStage = 31001, fireAttackRuneID = 40201;

// Declared ahead because Case holds a function that takes the fixture, while the fixture takes
// Case as its parameter.
class SpendingButtons;

// One button to test: open brings its window to the point where the button can be tapped, and the
// two protocols name the request it sends and the answer it waits for.
struct Case {
  const char* name;
  std::function<void(SpendingButtons&)> open;
  const char* button;
  Protocol request, answer;
  // The server takes it up again at no cost, so a lost one may be asked again before the sign-in.
  bool isBackAtLoss = false;
};

// GoogleTest finds this overload by the argument's type. Without it, a failing case would be
// printed as raw bytes.
void PrintTo(const Case& tapped, std::ostream* out) { *out << tapped.name; }

class SpendingButtons : public LobbyTest, public testing::WithParamInterface<Case> {
 public:
  // For the cases, which open their windows from outside.
  void Press(std::string_view path) { Tap(path); }
  void Pass(float seconds) { RunSeconds(seconds); }

 protected:
  SpendingButtons() {
    // The purse, tickets, pieces and runes cover the cases below, so that no button is held back
    // for want of means.
    player().clientInfo.gold = 1'000'000;
    GlobalMethod::SetCrystal(1'000);
    OwnItem(90, RAID_TICKET_ID, 5);
    OwnItem(91, AWAKE_PIECE_ID, 10);
    // A stage offers its sweep only once its quest reward has been taken, so the Sweep case needs
    // this flag.
    player().stageInfoMap[hardStage] = {.stageID = hardStage, .result = 1, .isGetStageQuestReward = 1};
    // The round brackets matter: they make nine zeros, where braces would make a single element of
    // 9.
    player().heroInfoMap[leon].awakedPieceUIDs = std::vector<int64_t>(9);
    // Two runes of the same ID: the RuneEnchant case opens 80 and needs another one to pick as
    // sameRune0.
    for (const int64_t uid : {80, 81}) {
      RuneInfo rune(fireAttackRuneID);
      rune.uid = uid;
      player().runeInfoMap[uid] = rune;
    }
  }

  // Counts the requests still parked, not all that were ever sent. Once TakeOff has removed one,
  // the number is back at 0 and a new tap brings it to 1.
  static int Sent(Protocol request) {
    return static_cast<int>(
        std::ranges::count_if(GameSocket::instance().ResendPacketList,
                              [request](const auto& packet) { return packet.SendMsgPacket->cmdCommand == request; }));
  }

  // Takes the oldest request that awaits this answer off the connection.
  static void TakeOff(Protocol answer) {
    auto& parked = GameSocket::instance().ResendPacketList;
    const auto request = std::ranges::find(parked, answer, &SocketClient::SendPacket::ResultProtocol);
    // Erasing end() would be undefined. The assertion leaves only this function, so the calling
    // test still runs on after a failure.
    ASSERT_NE(request, parked.end());
    parked.erase(request);
  }

  // Takes the request off, and refuses it, or loses it and signs in.
  void Unanswer(Protocol answer, bool refused) {
    // Done for both outcomes, so that the count starts from 0 when the button is tapped again.
    TakeOff(answer);
    if (refused) {
      ServerMessage::StaticOnMessage(
          SMESSAGE_ERROR{.ErrorCmdCommand = answer, .errorCode = ErrorCode::UNKNOWN}.ToByte());
      // The refusal brings up a message box, which is answered before the button is tried again.
      TempConfirmBox::instance()->MessageYes();
    } else {
      ServerMessage::signedIn.Raise();
    }
    RunFrames(2);
  }

  static bool IsEnabled(std::string_view path) { return World::Find(path)->Get<Button>()->IsEnabled(); }
};

// The only entry in the opponent list of the ArenaFight case, whose OpponentBox/Button is tapped.
ArenaUserInfo Opponent() {
  ArenaUserInfo opponent(true);
  opponent.userUID = 70;
  opponent.heroInfoMap[100] = {.uID = 100, .iD = 10002, .lv = 7};
  return opponent;
}

TEST_P(SpendingButtons, AskOnceUntilTheAnswerAndComeBackWhenItWillNotCome) {
  const Case& tapped = GetParam();
  tapped.open(*this);
  RunSeconds(0.5f);
  Tap(tapped.button);
  // A button that stayed open would make the count 2 here.
  Tap(tapped.button);
  EXPECT_EQ(Sent(tapped.request), 1);
  for (const bool refused : {true, false}) {
    Unanswer(tapped.answer, refused);
    EXPECT_TRUE(IsEnabled(tapped.button)) << (refused ? "refused" : "lost");
    Tap(tapped.button);
    // The request was taken off, so 1 means that exactly this tap sent one. A button still locked
    // would leave 0. The request sent here is the one that the next round loses.
    EXPECT_EQ(Sent(tapped.request), 1) << (refused ? "refused" : "lost");
  }
}

TEST_P(SpendingButtons, ALostAnswerGivesTheButtonBackBeforeTheSignInOnlyForAnEntry) {
  const Case& tapped = GetParam();
  tapped.open(*this);
  RunSeconds(0.5f);
  Tap(tapped.button);
  TakeOff(tapped.answer);
  // The loss is announced without a sign-in, to look at the time between the two. Of the cases
  // below, only BattleEntry has its button back by then.
  ServerMessage::answersLost.Raise();
  RunFrames(2);
  EXPECT_EQ(IsEnabled(tapped.button), tapped.isBackAtLoss);
  ServerMessage::signedIn.Raise();
  RunFrames(2);
  EXPECT_TRUE(IsEnabled(tapped.button));
}

// The names given by the last argument become part of the test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    All, SpendingButtons,
    testing::Values(
        Case{"Sweep", [](SpendingButtons&) { StageInfoWindow::instance->Init(hardStage, false); }, "BtnRaidOne",
             Protocol::REQUEST_USE_RAID_TICKET, Protocol::RESULT_USE_RAID_TICKET},
        Case{"LuckyBox",
             [](SpendingButtons&) {
               LuckyBoxWindow::instance->InitSoulStoneShop();
               // Picks the first box in the list, as the buy button acts on a chosen one.
               LuckyBoxWindow::instance->node().GetAllBelow<LuckyBoxListItem>().at(0)->MessageSelect();
             },
             "LuckyBoxExplain/BtnBuy", Protocol::REQUEST_BUY_LUCKY_BOX, Protocol::RESULT_BUY_LUCKY_BOX},
        Case{"BattleEntry",
             [](SpendingButtons&) {
               SelectHeroWindow::instance()->Init(Mode::Stage, normalStage, EntryCondition::None);
             },
             "SelectHeroWindow/BtnStart", Protocol::REQUEST_ENTER_STAGE, Protocol::RESULT_ENTER_STAGE, true},
        Case{"Awake",
             [](SpendingButtons& test) {
               HeroInfoWindow::instance->Init(GlobalData::instance->MonsterAttributeMap(10001), 1);
               // The hero window gets time to open before its tab is tapped. The tap on Piece1
               // then leads to HeroAwakeBuyWindow, which holds the button under test.
               test.Pass(0.5f);
               test.Press("TabAwake");
               test.Press("Piece1");
             },
             "HeroAwakeBuyWindow/BtnYes", Protocol::REQUEST_AWAKE_PIECE_RELEASE, Protocol::RESULT_AWAKE_PIECE_RELEASE},
        Case{"RuneEnchant",
             [](SpendingButtons& test) {
               EnchantRuneWindow::instance->Init(ServerMessage::instance->runeInfoMap.at(80), false);
               test.Pass(0.5f);
               test.Press("sameRune0");
             },
             "EnchantRuneWindow/BtnEnchant", Protocol::REQUEST_ENCHANT_RUNE, Protocol::RESULT_ENCHANT_RUNE},
        Case{"ArenaFight",
             [](SpendingButtons& test) {
               ArenaInfoWindow::instance->Init();
               // No server answers in the test, so the arena's state is raised as a signal after
               // the window has been opened.
               ServerMessage::arenaInfoReceived.Raise({.arenaInfo = {.Grade = 1, .Stamina = 5},
                                                       .endTime = ServerMessage::Now().AddHours(27),
                                                       .arenaUserList = std::vector{Opponent()}});
               test.Pass(3.1f);
             },
             "OpponentBox/Button", Protocol::REQUEST_ENTER_ARENA, Protocol::RESULT_ENTER_ARENA},
        Case{"EliteArenaFight",
             [](SpendingButtons&) {
               EliteArenaInfoWindow::instance->Init();
               ServerMessage::eliteArenaInfoReceived.Raise(
                   {.eliteArenaInfo = {.Grade = 1, .Stamina = 5}, .endTime = ServerMessage::Now().AddHours(27)});
             },
             "ArenaInfoUI/BtnStart", Protocol::REQUEST_ENTER_ELITE_ARENA, Protocol::RESULT_ENTER_ELITE_ARENA}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
