/*
 * Plays through the nickname, portrait, account link, option and help windows and checks what the
 * player sees and what waits to go to the server. A test first sets the player, the context or a
 * setting, then opens a window from its template, acts through the window's own handlers or the
 * Escape key, and reads nodes, dialogs and waiting requests. Server answers are raised by hand as
 * ServerMessage events or passed straight to the window. Retries and a held slider need frames to
 * run before their result can be read.
 */
#include "engine/services/settings.hpp"
#include "content/platform/resolution.hpp"
#include "engine/services/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "net/connections.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/profile.hpp"
#include "net/requests/session.hpp"
#include "tests/support/game_test.hpp"
#include "ui/dialogs/input_box.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/help/help_ui.hpp"
#include "ui/settings/battle_options.hpp"
#include "ui/settings/option_window.hpp"
#include "ui/settings/user_info_window.hpp"
#include "ui/text/localization.hpp"
#include "wire/messages/chat.hpp"
#include "wire/messages/profile.hpp"
#include "wire/messages/session.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsWindows : public GameTest {
 protected:
  SettingsWindows() { context().mode = Definition::Mode::MainScene; }

  // Reuses the window if one stands, since a second one from the template would compete for the
  // static instance. Init runs on each call, so the mode is set afresh either way.
  static Node& OpenLobbyOptions() {
    if (!OptionWindow::instance) Instantiate(Template{"OptionWindow"});
    OptionWindow::instance->Init(OptionWindow::Mode::MainScene);
    return OptionWindow::instance->node();
  }
};

// The cases sit on both sides of each limit: 19 crystals are too few and 20 suffice; 1 and 17
// characters are refused, 2 and 16 pass. The Korean name has two characters but six bytes in
// UTF-8, so length must be counted in characters.
TEST_F(SettingsWindows, ANicknameIsSentOnlyWhenItIsPaidForAndWellFormed) {
  enum Outcome { Sent, Refused, AskedAgain };
  const std::tuple<int, std::string, Outcome> cases[] = {
      {19, "Anna", Refused},   {20, "A", AskedAgain}, {20, std::string(17, 'a'), AskedAgain},
      {20, "a@b", AskedAgain}, {20, "용사", Sent},    {20, "sixteen letters.", Sent},
  };
  for (const auto& [crystals, name, outcome] : cases) {
    // Drops the request of the case before, so that the count of 0 or 1 belongs to this name
    // alone.
    GameSocket::instance().ResendPacketList.clear();
    player().clientInfo.crystal = crystals;
    UserInfoWindow::ChangeNickName(name);
    EXPECT_EQ(Requests<MsgStruct::REQUEST_CHANGE_NICKNAME>().size(), outcome == Sent ? 1u : 0u) << name;
    EXPECT_EQ(DialogText().empty(), outcome == Sent) << name;
    // Answering the dialog shows where it leads: a malformed name brings the input box back, while
    // a lack of crystals does not.
    if (outcome != Sent) ConfirmBox::instance->MessageYes();
    EXPECT_EQ(InputBox::instance->node().IsShown(), outcome == AskedAgain) << name;
    // The box is shared by the cases, so one left open would pass for a new question in the next
    // round.
    InputBox::instance->node().Hide();
  }

  // The last one still awaits its answer, so asking again pays for nothing twice.
  UserInfoWindow::ChangeNickName("용사");
  EXPECT_EQ(Requests<MsgStruct::REQUEST_CHANGE_NICKNAME>().size(), 1u);
}

// Enchant level 1 earns two portraits, the first and one more, so boxes 0 and 1 are enabled and
// the rest are locked.
TEST_F(SettingsWindows, EarnedPortraitsComeFirstAndOnlyTheyCanBeChosen) {
  player().heroInfoMap[1].iD = 10002;
  player().heroInfoMap[1].enchantLv = 1;
  const Ref<Node> window = Instantiate(Template{"ChangeProfileIconWindow"});
  ChangeProfileIconWindow::instance->Init();

  const auto boxes = window->GetAllBelow<ChangeProfileIconBox>();
  // More than the two earned boxes must exist, or the loop would meet no locked one; it also keeps
  // boxes[1] in range.
  ASSERT_GT(boxes.size(), 3);
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->Get<Button>()->IsEnabled(), i < 2) << i;
  EXPECT_EQ(boxes[1]->Get<Image>()->sprite().name, "HeroIconEllin02");
}

// Copies are not merged. Level 0 brings portrait 01 and level 2 brings 01 to 03, hence 01 twice
// among the owned. Portraits 02 and 03 are still listed as locked, because the first copy has not
// earned them, although the second has.
TEST_F(SettingsWindows, EachCopyOfAHeroBringsItsPortraitsAndTheFirstCopySaysWhatIsLocked) {
  player().heroInfoMap[1] = {.uID = 1, .iD = 10002, .enchantLv = 0};
  player().heroInfoMap[2] = {.uID = 2, .iD = 10002, .enchantLv = 2};
  const Ref<Node> window = Instantiate(Template{"ChangeProfileIconWindow"});
  ChangeProfileIconWindow::instance->Init();

  std::vector<std::string> owned, lockedEllin;
  for (const Ref<ChangeProfileIconBox>& box : window->GetAllBelow<ChangeProfileIconBox>()) {
    const std::string& portrait = box->Get<Image>()->sprite().name;
    if (box->Get<Button>()->IsEnabled()) {
      // Holds while no locked Ellin portrait has been met, which proves that the enabled ones
      // stand in front.
      EXPECT_TRUE(lockedEllin.empty()) << portrait;
      owned.push_back(portrait);
    } else if (portrait.starts_with("HeroIconEllin")) {
      lockedEllin.push_back(portrait);
    }
  }
  EXPECT_THAT(owned, ElementsAre("HeroIconEllin01", "HeroIconEllin01", "HeroIconEllin02", "HeroIconEllin03"));
  EXPECT_THAT(lockedEllin, ElementsAre("HeroIconEllin02", "HeroIconEllin03"));
}

// At the largest int32_t, a sum such as the level plus one would overflow if it were done in 32
// bits, and could turn the earned portraits into locked ones.
TEST_F(SettingsWindows, AHeroEnchantedAsFarAsTheServerCanSayLocksNoneOfItsPortraits) {
  player().heroInfoMap[1] = {.uID = 1, .iD = 10002, .enchantLv = std::numeric_limits<int32_t>::max()};
  const Ref<Node> window = Instantiate(Template{"ChangeProfileIconWindow"});
  ChangeProfileIconWindow::instance->Init();

  std::vector<std::string> ellin;
  for (const Ref<ChangeProfileIconBox>& box : window->GetAllBelow<ChangeProfileIconBox>()) {
    const std::string& portrait = box->Get<Image>()->sprite().name;
    // The question mark flags a locked portrait, so one comparison checks names, order and locks
    // together.
    if (portrait.starts_with("HeroIconEllin")) ellin.push_back(portrait + (box->Get<Button>()->IsEnabled() ? "" : "?"));
  }
  EXPECT_THAT(ellin, ElementsAre("HeroIconEllin01", "HeroIconEllin02", "HeroIconEllin03"));
}

// The test turns off one switch and sets none for the coupon, whose button must then stay: a
// switch that is absent does not count as off.
TEST_F(SettingsWindows, OnlyASwitchThatTheServerSendsHidesItsButton) {
  player().enableContentMap["EnableRecommender"] = false;
  const Node& window = OpenLobbyOptions();
  EXPECT_FALSE(window.Find("Right/BtnRecommend")->IsShown());
  EXPECT_TRUE(window.Find("Right/BtnCoupon")->IsShown());
}

// A successful answer that names another account does not finish the link. It opens the chooser,
// and no login type is saved while the choice is open.
TEST_F(SettingsWindows, AnAccountThatIsTakenLetsThePlayerChoose) {
  const Node& chooser = *OpenLobbyOptions().Find("AccountSelectWindow");
  OptionWindow::instance->ResutConnectAccount(
      {.isSuccess = 1, .anotherAccountNickName = "Old", .anotherAccountLevel = 9});
  EXPECT_TRUE(chooser.IsShown());
  EXPECT_THAT(chooser.Find<Label>("BtnPrevious/PreviousAccountText")->text(), HasSubstr("Old(Lv9)"));
  EXPECT_FALSE(Preferences::HasKey("LoginType"));
}

// Where no game service answers, the third failure says so, and closing that dialog, either way, ends the link until
// the player taps it again.
TEST_F(SettingsWindows, ClosingTheFailedSignInEndsTheAccountLinkUntilItIsTappedAgain) {
  player().connectType = Definition::ConnectType::DeviceID;
  const Node& google = *OpenLobbyOptions().Find("Right/BtnGoogle");
  // IsInit comes first because the box may not have been made yet when this is asked.
  const auto isUnstable = [] {
    return TempConfirmBox::IsInit() && TempConfirmBox::instance()->node().IsShown() &&
           TempConfirmBox::instance()->node().Find<Label>("UI/Text")->text().starts_with(
               "The netword status is unstable");
  };
  // Both rounds use the same window, so the second one also shows that a tap works again after a
  // link that was given up.
  for (const bool isConfirmed : {true, false}) {
    SCOPED_TRACE(isConfirmed);
    OptionWindow::instance->MessageGoogle();
    EXPECT_FALSE(google.Get<Button>()->IsEnabled());
    RunSeconds(3);
    ASSERT_TRUE(isUnstable());
    if (isConfirmed) {
      TempConfirmBox::instance()->MessageYes();
    } else {
      PressKey(Key::Escape);
    }
    // Leaves ample time for a retry that was still running to bring the dialog back.
    RunSeconds(10);
    EXPECT_FALSE(isUnstable());
    EXPECT_TRUE(google.Get<Button>()->IsEnabled());
    EXPECT_THAT(Requests<MsgStruct::REQUEST_ACCOUNT_CONNECT>(), testing::IsEmpty());
  }

  // With a token to be had, the same tap now queues exactly one request, and the request carries
  // that token.
  Settings::Override("gameServiceToken", "a-token");
  OptionWindow::instance->MessageGoogle();
  RunFrames(2);
  const auto links = Requests<MsgStruct::REQUEST_ACCOUNT_CONNECT>();
  ASSERT_EQ(links.size(), 1);
  EXPECT_EQ(links[0].token, "a-token");
}

// The player must never be left with a grey button, nor asked a question in a window that is closed.
TEST_F(SettingsWindows, ARefusedOrLostLinkGivesTheButtonBackAndTheChoiceIsAskedInSight) {
  Settings::Override("gameServiceToken", "a-token");
  player().connectType = Definition::ConnectType::DeviceID;
  Node& window = OpenLobbyOptions();
  const Button& google = *window.Find<Button>("Right/BtnGoogle");
  // Taps and checks that the button is grey, so each check after it starts from a link under way.
  const auto link = [&] {
    OptionWindow::instance->MessageGoogle();
    RunFrames(2);
    EXPECT_FALSE(google.IsEnabled());
  };

  link();
  ServerMessage::answerRefused.Raise(Definition::Protocol::RESULT_ACCOUNT_CONNECT);
  EXPECT_TRUE(google.IsEnabled());

  // A sign-in with the link still parked leaves it waiting; one after the link was lost gives the button back.
  link();
  ServerMessage::signedIn.Raise();
  EXPECT_FALSE(google.IsEnabled());
  // This is how the link gets lost: the next sign-in finds no request waiting and frees the
  // button.
  GameSocket::instance().ResendPacketList.clear();
  ServerMessage::signedIn.Raise();
  EXPECT_TRUE(google.IsEnabled());

  link();
  PressKey(Key::Escape);
  // The window must really be closed here, or the answer below could not prove that it reopens it.
  ASSERT_FALSE(window.IsShown());
  ServerMessage::accountConnected.Raise({.isSuccess = 1, .anotherAccountNickName = "Old", .anotherAccountLevel = 9});
  EXPECT_TRUE(window.IsShown());
  EXPECT_TRUE(window.Find("AccountSelectWindow")->IsShown());
  // The choice between the accounts is still open, so the button stays grey.
  EXPECT_FALSE(google.IsEnabled());
}

// The link's answer came, and the connection went down before the player confirmed the switch. What the old account
// asked meanwhile, on the game connection or in the chat, must not go out once the new one has signed in.
TEST_F(SettingsWindows, ASwitchOfAccountsOverAConnectionThatIsDownTakesNothingOfTheOldOneAlong) {
  GameSocket& game = GameSocket::instance();
  ChattingSocket& chat = ChattingSocket::instance();
  ASSERT_FALSE(game.IsConnected());
  ServerMessage::ChangeNickname("Old");
  chat.Send(MsgStruct::SEND_NEW_CHATTING_MSG{.sendMsg = "[Old] : bye"});
  const auto isAny = [](const AnyMessage&) { return true; };
  // Both sockets must hold something first; with empty queues the checks after the switch would
  // pass without proving anything.
  ASSERT_TRUE(game.HoldsRequest(isAny) && chat.HoldsRequest(isAny));

  OptionWindow::SuccessAccountConnectCB();
  EXPECT_FALSE(game.HoldsRequest(isAny));
  EXPECT_FALSE(chat.HoldsRequest(isAny));
  EXPECT_FALSE(game.IsLogin || game.hasSignedIn);
}

TEST_F(SettingsWindows, ReachedReferralRewardsAreFaded) {
  const Node& window = OpenLobbyOptions();
  // The count equals the first step exactly, so that step is reached and faded to 0.2, while the
  // second keeps full opacity.
  const int firstStep = GlobalData::instance->recommendRewardAttributes.front().recommendCount;
  OptionWindow::instance->OpenRecommenderWindow("", firstStep);
  const auto rewards = window.Search("ItemListTr")->GetAllBelow<Opacity>();
  EXPECT_FLOAT_EQ(rewards.at(0)->alpha, 0.2f);
  EXPECT_FLOAT_EQ(rewards.at(1)->alpha, 1);

  for (const auto& [result, mayStillEnrol] : {std::pair(0, true), {2, true}, {1, false}}) {
    OptionWindow::instance->OpenEnterRecommender(result, "Friend");
    // The search covers hidden nodes too, since result 1 is expected to hide the button rather
    // than remove it.
    EXPECT_EQ(window.Search("BtnEnrollment", Among::All)->IsShown(), mayStillEnrol) << result;
  }
}

TEST_F(SettingsWindows, TheResolutionChangesWhenTheFingerLeavesTheSlider) {
  const auto slider = OpenLobbyOptions().Find<Slider>("ResolutionSlider");
  // The finger is down before the value changes, so MessageResolution has to wait: the resolution
  // stays 1 for three frames and becomes 3 after the release.
  Input::Inject::PointerDown({600, 340});
  RunFrames();
  slider->SetValue(3);
  OptionWindow::instance->MessageResolution();
  RunFrames(3);
  EXPECT_EQ(GlobalMethod::CustomResolusion(), 1);
  Input::Inject::PointerUp({600, 340});
  RunFrames(3);
  EXPECT_EQ(GlobalMethod::CustomResolusion(), 3);
}

// The second load turns the page from Hero to Item, so just one of them may show. Full opacity
// after Escape means that the contents are not fading away.
TEST_F(SettingsWindows, HelpOpensOnItsPageAndIgnoresTheBackKey) {
  context().mode = Definition::Mode::Stage;
  GlobalMethod::LoadHelpUI(HelpUI::Page::Hero);
  GlobalMethod::LoadHelpUI(HelpUI::Page::Item);
  PressKey(Key::Escape);
  const Node& contents = *HelpUI::instance->node().Find("UI/ItemListView/Contents");
  EXPECT_TRUE(contents.Find("Item")->IsShown());
  EXPECT_FALSE(contents.Find("Hero")->IsShown());
  EXPECT_EQ(contents.Get<Opacity>()->alpha, 1);
}

// Opening asks for scale 0 and closing for 1. Two rounds give 0, 1, 0, 1, so the pause is not tied
// to the first time the card is made.
TEST_F(SettingsWindows, AHelpCardPausesTheBattleEachTimeItOpens) {
  std::vector<float> scales;
  const Subscription noting = BattleOptions::timeScaleWanted.Connect([&](float scale) { scales.push_back(scale); });
  const auto button = Make("<MiniHelpButton type='StageQuest'/>")->Get<MiniHelpButton>();
  for (int time = 0; time < 2; ++time) {
    button->MessageClick();
    RunFrames(2);
    MiniHelpUI::instance->MessageClose();
  }
  EXPECT_THAT(scales, ElementsAre(0, 1, 0, 1));
}

}  // namespace
