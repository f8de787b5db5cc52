/*
 * Exercises the lobby's main screen through taps, keys and raised signals: its menus and their
 * switches, badges, purses, readable text and the row of hero models. Tests change the player's
 * state directly and then raise the signal or open the window that makes the screen read it again.
 * Windows fade and slide, so short runs of the clock stand between an action and its check. Window
 * size, language and the flag for the notice outlive a single test, and the tests that depend on
 * them set them themselves.
 */
#include "base/format.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect.hpp"
#include "heroes/models/main_scene_hero.hpp"
#include "lobby/hud/money_amount.hpp"
#include "lobby/stages/stage_info_window.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/stages.hpp"
#include "tests/support/lobby_test.hpp"
#include "ui/text/language.hpp"
#include "ui/text/localization.hpp"
#include "ui/windows/lobby_menus.hpp"
#include "wire/messages/stages.hpp"

using Menu = MainSceneUI::Menu;
using testing::HasSubstr;

namespace {

class Hud : public LobbyTest {
 protected:
  // The index counts the models that were loaded, not the deck slots: empty or unknown slots leave
  // no entry.
  static Node& Model(int index) { return *MainScene::instance->tempHero3DMeshs.at(index); }
  // Aims one unit above the model's origin, so that a tap meets the body and not the ground at its
  // feet.
  static Vec2 PointOn(const Node& model) { return Camera::Main()->WorldToScreen(model.position() + Vec3(0, 1, 0)); }
};

// The way home left a won battle's end queued for the server, which quitting would drop: the player is asked first,
// once however often the window is closed, and staying brings back the call to reconnect that the question covered.
// With nothing owed, or once it is answered, the window closes at once.
TEST_F(Hud, ClosingAsksFirstWhileABattlesEndAwaitsItsAnswer) {
  Application::RequestClose();
  EXPECT_TRUE(Application::IsQuitting());
  // Takes back the quit, so that the next request to close is judged afresh.
  Application::CancelQuit();

  ServerMessage::RequestEndStage(31001, true, {true, true, true}, 1);
  bool isReconnecting = false;
  // The call to reconnect is already open when the player tries to close, so the question has to
  // cover it and give it back.
  ConfirmBox::Notify(Localization("ConfirmBox/서버_연결끊어짐"), [&] { isReconnecting = true; });
  Application::RequestClose();
  Application::RequestClose();
  EXPECT_THAT(DialogText(), HasSubstr("has not yet confirmed the end"));
  // One No is enough to uncover the older box, which shows that two requests to close raised one
  // question.
  ConfirmBox::instance->MessageNo();
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_THAT(DialogText(), HasSubstr("Press OK to reconnect"));
  ConfirmBox::instance->MessageYes();
  EXPECT_TRUE(isReconnecting);

  // The answer for the same stage settles what was owed, and closing needs no question any more.
  MsgStruct::RESULT_STAGE_RESULT answer{.accountLevel = 1};
  answer.stageInfo.stageID = 31001;
  Serve(answer);
  Application::RequestClose();
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Hud, AMenuThatIsSwitchedOffShowsOnlyTheDialog) {
  const std::pair<Menu, const char*> gates[] = {{Menu::Hunt, "EnableStage"}, {Menu::Raid, "EnableBossRaid"},
                                                {Menu::Hero, "EnableHero"},  {Menu::Inventory, "EnableItem"},
                                                {Menu::Mail, "EnableMail"},  {Menu::Chat, "EnableChatting"},
                                                {Menu::Shop, "EnableShop"},  {Menu::UserInfo, "EnableUserInfo"}};
  for (const auto& [menu, key] : gates) {
    // Lives for one pass of the loop and fails the test if the menu is opened in spite of its
    // switch.
    const Subscription window = Lobby::Opened(menu).Connect([key](int) { ADD_FAILURE() << key; });
    // Replaces the whole map, so one menu at a time is off: a key that is missing counts as
    // switched on.
    player().enableContentMap = {{key, false}};
    hud().OpenWindow(menu);
    EXPECT_EQ(DialogText(), Localization("ConfirmBox/제한된컨텐츠_문장")) << key;
    EXPECT_FALSE(hud().isWindowOn || IsShown("HuntWindow")) << key;
    ConfirmBox::instance->MessageYes();
  }
}

TEST_F(Hud, MoreThanAThousandItemsLeadToTheInventoryInPlaceOfTheMap) {
  // Exactly 1000 items still let the player through to the map; the one added below tips the
  // balance.
  for (int uid = 1; uid <= 1000; ++uid) OwnItem(uid, 21101, 1);
  Tap("BtnHunter");
  EXPECT_TRUE(IsShown("HuntWindow"));
  PressKey(Key::Escape);

  OwnItem(1001, 21101, 1);
  Tap("BtnHunter");
  EXPECT_FALSE(IsShown("HuntWindow"));
  EXPECT_THAT(DialogText(), HasSubstr("1000"));

  player().itemInfoMap.clear();
  int opened = 0;
  const Subscription inventory = Lobby::Opened(Menu::Inventory).Connect([&](int) { ++opened; });
  // Accepting the notice is what leads to the inventory.
  ConfirmBox::instance->MessageYes();
  EXPECT_EQ(opened, 1);
}

TEST_F(Hud, TheMenuOfAReturningBattleOpensOnce) {
  // These two values are what a battle leaves behind for the next lobby. EnterLobby() has to use
  // them up, or the sign-in below would open the map again.
  context().initMenuOnLoadMainScene = Menu::Hunt;
  context().initStageIDOnLoadMainScene = 31025;
  EnterLobby();
  EXPECT_EQ(TextOf("HuntWindow/Title/ChapterText"), "The Dark Land");
  PressKey(Key::Escape);

  player().clientInfo.nickName = "Renamed";
  ServerMessage::signedIn.Raise();
  EXPECT_EQ(TextOf("AccountId"), "Renamed");
  EXPECT_FALSE(IsShown("HuntWindow"));
}

TEST_F(Hud, TheNoticeIsOfferedOnceInAProcess) {
  int offers = 0;
  const Subscription page = Lobby::noticeWanted.Connect([&] { ++offers; });
  // The flag is static and may already be set by an earlier test in this process.
  MainSceneUI::isOpenNaverCafe = false;
  player().enableContentMap["EnableCafe"] = false;
  EnterLobby();
  EXPECT_FALSE(IsShown("BtnCafe"));
  // A switched-off page must not use up the one offer: it still comes once the switch is gone.
  EXPECT_EQ(offers, 0);

  player().enableContentMap.clear();
  EnterLobby();
  EnterLobby();
  EXPECT_EQ(offers, 1);
}

TEST_F(Hud, TheDimmerLiesBehindTheFrontWindowAndClosesIt) {
  // Also in the frame in which a window opens after all were closed.
  Tap("BtnMenuQuest");
  PressKey(Key::Escape);
  RunSeconds(0.6f);
  hud().OpenWindow(Menu::Hunt);
  // Checked before a frame has run, because the dimmer must already lie behind the window at the
  // moment it opens.
  EXPECT_GT(World::Find("HuntWindow")->SiblingIndex(), hud().BgBlack()->node().SiblingIndex());
  RunSeconds(0.6f);
  StageInfoWindow::instance->Init(31001, true);
  RunSeconds(0.3f);
  // A point near the corner, outside the stage window, so the tap lands on the dimmer. One tap
  // closes the front window and leaves the map behind it.
  TapAt({-600, -300});
  RunSeconds(0.6f);
  EXPECT_FALSE(IsShown("StageInfoWindow"));
  EXPECT_TRUE(IsShown("HuntWindow"));

  // A box's result waits for its own button.
  hud().node().Find("LuckyBoxResultWindow")->Show();
  RunFrames(2);
  hud().MessageBgBlackClose();
  RunSeconds(0.6f);
  EXPECT_TRUE(IsShown("LuckyBoxResultWindow"));
}

TEST_F(Hud, BadgesFollowThePlayerState) {
  const auto refresh = [] {
    ServerMessage::newMarksChanged.Raise();
    ServerMessage::todoMarksChanged.Raise();
  };
  const QuestAttribute& quest = GlobalData::instance->dayQuestAttributes.front();
  // The target is reached but the reward not yet taken, which is what calls for a badge.
  player().dayQuestMap[quest.id] = {.QuestID = quest.id, .TargetValue = quest.targetValue};
  player().mailInfoMap[7] = {};
  OwnItem(1, 26001, 1);
  refresh();
  // The second call is deliberate: a refresh that added an icon without looking for the old one
  // would leave two under BtnMail.
  refresh();
  const char* badges[] = {"BtnMail/NewIcon", "BtnMenuQuest/NewIcon", "BtnHunter/NewIcon", "BtnMenuShop/ToDoIcon"};
  for (const char* badge : badges) EXPECT_TRUE(IsShown(badge)) << badge;
  EXPECT_EQ(std::ranges::count(World::Find("BtnMail")->Children(), "NewIcon",
                               [](const Ref<Node>& child) { return child->name; }),
            1);

  // These changes take away the causes one by one: the reward is taken, the mail deleted, the
  // stage has a record and the item is used up.
  player().dayQuestMap[quest.id].IsReward = 1;
  player().mailInfoMap[7].isDelete = 1;
  player().stageInfoMap[31001] = {.stageID = 31001};
  OwnItem(1, 26001, 0);
  refresh();
  for (const char* badge : badges) EXPECT_FALSE(IsShown(badge)) << badge;
}

TEST_F(Hud, TheLeaderBoardScoreSumsPassedLevelsAndExperience) {
  player().heroInfoMap[leon].lv = 3;
  player().heroInfoMap[ellin].exp = 5;
  const auto& levels = GlobalData::instance->heroLevelAttributes;
  // A hero at level 3 has passed levels 1 and 2, whose needs stand at indexes 0 and 1. Ellin is
  // still at level 1 and adds just her 5 points.
  EXPECT_EQ(MainSceneUI::GetAllHerosExp(), levels[0].exp + levels[1].exp + 5);
}

TEST_F(Hud, CurrenciesFollowTheWalletAndStaminaCountsDown) {
  GlobalMethod::SetGold(1234567);
  EXPECT_EQ(TextOf("Gold/Text"), "1,234,567");
  Tap("Stamina");
  EXPECT_EQ(TextOf("StaminaInfo/InfoText"), "Stamina is full");

  // A point takes 360 seconds. The last one came 298.4 seconds ago, so 61.6 remain, and the
  // fraction is cut off to give 1m 1s. Three seconds later 58.6 remain, shown as 58s.
  GlobalMethod::SetStamina(35, ServerMessage::Now().AddSeconds(61.6 - 360));
  EXPECT_EQ(TextOf("Stamina/Text"), "35/60");
  EXPECT_FALSE(IsShown("StaminaInfo"));
  Tap("Stamina");
  EXPECT_EQ(TextOf("StaminaInfo/InfoText"), "Next point in 1m 1s");
  RunSeconds(3);
  EXPECT_EQ(TextOf("StaminaInfo/InfoText"), "Next point in 58s");
}

TEST_F(Hud, TheLargestAmountOfEachPurseFitsAtItsOwnSize) {
  player().clientInfo.gold = std::numeric_limits<int>::max();
  player().clientInfo.crystal = std::numeric_limits<int>::max();
  GlobalMethod::SetStamina(9'999);
  for (const char* purse : {"Gold", "Crystal", "Stamina"}) {
    // The amounts were written straight into the player's record, which tells nobody, so the
    // signal has to be raised by hand before the text is measured.
    GlobalMethod::moneyChanged.Raise(World::Find(purse)->Get<MoneyAmount>()->moneyType);
    Label& text = *World::Find(Format("{0}/Text", purse))->Get<Label>();
    EXPECT_LE(text.PreferredSize().x, text.Get<Rect>()->size().x) << purse << ": " << text.text();
  }
  EXPECT_EQ(TextOf("Gold/Text"), "2,147,483,647");
}

// Below these many pixels letters run together: a Hangul syllable packs more strokes into its square than a Latin
// letter or a digit does.
constexpr float leastReadablePixels = 9, leastReadableHangulPixels = 12;

// Covers the block of whole syllables; single Korean letters are held to the lower limit.
bool IsHangul(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }

// The shown letter that falls furthest below what can be read, with its label's text.
std::pair<float, std::string> LeastReadableLetter() {
  // The layout is 720 units high whatever the window's size, so this turns a glyph's size into
  // real pixels.
  const float pixelsPerUnit = Screen::FittedSize().y / 720;
  std::pair<float, std::string> least{1e9f, ""};
  for (const Ref<Label>& label : World::Root().GetAllBelow<Label>()) {
    for (const TextBlock::Glyph& glyph : label->Block().glyphs) {
      if (glyph.code <= U' ') continue;
      const float needed = IsHangul(glyph.code) ? leastReadableHangulPixels : leastReadablePixels;
      // One or more means readable. In a picture 480 pixels high a Hangul glyph of 18 units gets
      // 12 pixels and a margin of 1, while a Latin one of 12 units gets 8 pixels and 0.89, which
      // fails.
      const float margin = glyph.size * pixelsPerUnit / needed;
      if (margin < least.first) least = {margin, label->text()};
    }
  }
  return least;
}

TEST_F(Hud, EveryTextCanBeReadAtTheLeastWindowInEitherLanguage) {
  Screen::SetWindowSize({Display::leastWidth, Display::leastHeight});
  for (const char* language : {"English", "Korean"}) {
    Language::Select(language);
    for (const Menu menu : {Menu::None, Menu::Hunt, Menu::Hero, Menu::Inventory, Menu::Shop, Menu::Mail, Menu::Quest,
                            Menu::UserInfo, Menu::Option}) {
      // None stands for the bare main screen, measured before the first window opens.
      if (menu != Menu::None) hud().OpenWindow(menu);
      RunSeconds(0.5f);
      const auto [margin, text] = LeastReadableLetter();
      EXPECT_GE(margin, 1) << language << ", " << EnumName(menu) << ": \"" << text << "\"";
    }
  }
  // Language and window size are shared by the whole process, so they go back for the tests that
  // follow.
  Language::Select("English");
  Screen::SetWindowSize({1280, 720});
}

TEST_F(Hud, GoldIsOfferedWithinTheVipAllowance) {
  MoneyAmount& gold = *World::Find("Gold")->Get<MoneyAmount>();
  // A level far beyond the known ones has no allowance to look up: no offer is made, and nothing
  // may break.
  player().vipInfo = {.lv = 999, .LastChargeTime = ServerMessage::Now()};
  gold.MessageBuy();
  EXPECT_EQ(DialogText(), "");

  player().vipInfo.lv = 0;
  player().vipInfo.buyGoldCount = 1;
  gold.MessageBuy();
  EXPECT_EQ(DialogText(), "Spend 50 crystals on 5,500 gold?\n(Bought today: 1)");

  // Level 0 allows two purchases a day, so the offer made at one is refused at two.
  player().vipInfo.buyGoldCount = 2;
  gold.MessageBuy();
  EXPECT_THAT(DialogText(), HasSubstr("used all 2"));

  player().vipInfo.buyGoldCount = 0;
  // The purse has room for 5,000 and the offer brings 5,500, which would run 500 past the largest
  // int.
  player().clientInfo.gold = std::numeric_limits<int>::max() - 5'000;
  gold.MessageBuy();
  EXPECT_THAT(DialogText(), HasSubstr("cannot hold")) << "a purse that cannot take the gold is not offered it";
}

TEST_F(Hud, EachHeroStandsOnItsSlotAndStrangersAreSkipped) {
  MainScene& scene = *MainScene::instance;
  // An empty slot and an unknown UID come first, so Ellin is the one model but keeps the third
  // spawn point. The row's origin moves by 2 to bring her to the middle.
  scene.LoadHero({0, 99, ellin});
  ASSERT_EQ(scene.tempHero3DMeshs.size(), 1u);
  EXPECT_EQ(Model(0).name, "Ellin");
  EXPECT_EQ(Model(0).parent(), scene.heroSpawnPoints[2]);
  EXPECT_EQ(scene.initPos->localPosition().x, 2);
  EXPECT_FALSE(IsShown("Leon"));
}

TEST_F(Hud, WhateverItsSizeTheDeckStandsInTheMiddle) {
  MainScene& scene = *MainScene::instance;
  const std::vector<int64_t> decks[] = {{leon}, {leon, ellin}, {leon, ellin, sope}};
  for (const std::vector<int64_t>& deck : decks) {
    scene.LoadHero(deck);
    RunFrames(1);
    ASSERT_EQ(scene.tempHero3DMeshs.size(), deck.size());
    const float left = Model(0).position().x, right = Model(CountOf(deck) - 1).position().x;
    // The outermost heroes stand equally far to either side, so their positions cancel out. With
    // one hero both are the same model, which must then stand at zero.
    EXPECT_NEAR(left + right, 0, 0.01) << deck.size();
    EXPECT_NEAR(Model(0).scale().x, 1.2, 0.001);
  }
}

TEST_F(Hud, OnlyAQuickSecondTapOnTheSameHeroPlaysItsAttack) {
  const MainSceneHero& hero = *Model(0).Get<MainSceneHero>();
  hud().OpenWindow(Menu::TeamBattle);  // opens nothing, which must not leave the taps to the windows' camera
  TapAt(PointOn(Model(1)));
  TapAt(PointOn(Model(0)));
  // A little over a second makes the next tap a first tap again. Since the tap before went to
  // another hero, neither of the two on this one has counted as a pair so far.
  RunSeconds(1.1f);
  TapAt(PointOn(Model(0)));
  EXPECT_FALSE(hero.isPlayIng);
  // Still under a second, so this tap and the one before it make a pair.
  RunSeconds(0.9f);
  TapAt(PointOn(Model(0)));
  EXPECT_TRUE(hero.isPlayIng);
}

TEST_F(Hud, DraggingTurnsAHeroUnlessAWindowCoversIt) {
  const auto turnedByDrag = [this] {
    const float before = Model(1).angles().y;
    const Vec2 start = PointOn(Model(1));
    Input::Inject::PointerDown(start);
    // Thirty pixels to the left turn the model by 30 degrees. The frames that follow let the drag
    // be read before the pointer is lifted.
    Input::Inject::PointerMove(start - Vec2(30, 0));
    RunFrames(3);
    Input::Inject::PointerUp(start - Vec2(30, 0));
    RunFrames(2);
    // Brings the difference into -180 to 180, so a turn across 360 degrees is not taken for an
    // almost full circle.
    return std::remainder(Model(1).angles().y - before, 360.f);
  };
  EXPECT_NEAR(turnedByDrag(), 30, 0.1);
  Tap("BtnHunter");
  EXPECT_NEAR(turnedByDrag(), 0, 0.1);
}

}  // namespace
