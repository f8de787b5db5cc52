/*
 * Runs the lobby screen: it creates the windows as its own children, paints the header from the
 * account data, and turns menu requests into signals. `OnAttach` subscribes to server and wallet
 * signals, which then drive the refresh methods. A request passes through `OpenWindow`, where the
 * server's switches and the item limit can stop it before the menu's signal is raised.
 * `isWindowOn` remembers whether a window covers the lobby and decides which camera picks the hero
 * models that the player turns by dragging.
 */
#include "lobby/hud/main_scene_ui.hpp"

#include "base/numbers.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/game_service.hpp"
#include "engine/services/settings.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "heroes/models/main_scene_hero.hpp"
#include "lobby/hud/money_amount.hpp"
#include "lobby/map/hunt_window.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/guild_dungeon.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/restricted_content.hpp"
#include "ui/player/quests.hpp"
#include "ui/text/localization.hpp"
#include "ui/tutorial_runner.hpp"
#include "ui/windows/lobby_menus.hpp"

namespace {

using Menu = MainSceneUI::Menu;

constexpr int maxOwnedItems = 1000;
constexpr float doubleTapSeconds = 1;
constexpr Color dimmerColor = Color::Bytes(0, 0, 0, 174);

// Null for a menu that the server cannot switch off.
const char* ContentSwitchOf(Menu menu) {
  switch (menu) {
    case Menu::Hunt: return "EnableStage";
    case Menu::Raid: return "EnableBossRaid";
    case Menu::Hero: return "EnableHero";
    case Menu::Inventory: return "EnableItem";
    case Menu::Mail: return "EnableMail";
    case Menu::Chat: return "EnableChatting";
    case Menu::Shop: return "EnableShop";
    case Menu::UserInfo: return "EnableUserInfo";
    default: return nullptr;
  }
}

}  // namespace

MainSceneUI::MainSceneUI()
    : accountId(this, "Up/AccountId"),
      bgBlack(this, "BgBlack"),
      profileIcon(this, "Up/IconBg/Icon"),
      uICamera(this, "UICamera") {}

void MainSceneUI::OnAttach() {
  Listen(ServerMessage::userInfoChanged, &MainSceneUI::InitUserInfo);
  Listen(ServerMessage::newMarksChanged, &MainSceneUI::RefreshNewIcon);
  Listen(ServerMessage::todoMarksChanged, &MainSceneUI::RefreshTodoIcon);
  Listen(ServerMessage::emblemChanged, &MainSceneUI::RefreshProfileIcon);
  Listen(GlobalMethod::menuWanted, &MainSceneUI::OpenWindow);
  Listen(LobbyWindow::closed, &MainSceneUI::CloseWindow);
}

void MainSceneUI::OnCreate() {
  instance = this;
  bgBlack->color = dimmerColor;
  bgBlack->node().Hide();
  GlobalMethod::bgBlack = bgBlack->node();

  // Each window makes itself its class's instance as it is attached.
  for (const Template& window : windows) Guarded(window.name, [&] { Instantiate(window, node()); });
  // Comes after the loop, so the windows created there already exist when the notice signal is
  // raised.
  OfferNotice();
}

void MainSceneUI::OfferNotice() {
  using ServerMessage::IsContentEnabled;
  // Without a `ServerMessage` instance the button is shown, but the next check returns before a
  // notice is offered.
  const bool hasCafe = !ServerMessage::instance || IsContentEnabled("EnableCafe");
  btnCafe->SetShown(hasCafe);
  if (TutorialRunner::instance || !ServerMessage::instance || !hasCafe || isOpenNaverCafe) return;

  // Set before the two notice switches are read, so the turn is used up even if both are off. The
  // flag is static and outlives this component, which keeps a return to the lobby from offering
  // the notice again.
  isOpenNaverCafe = true;
  if (IsContentEnabled("EnableNoticeHome") || IsContentEnabled("EnableNoticeBoard")) Lobby::noticeWanted.Raise();
}

void MainSceneUI::OpenWindow(Menu menu, int stageID, const std::string& bubbleIconName) {
  if (menu == Menu::None) return;
  if (const char* key = ContentSwitchOf(menu); key && !PassesContentSwitch(key)) return;
  // Exactly 1000 items still pass; with 1001 the map stays closed and the notice leads to the
  // inventory instead.
  if (menu == Menu::Hunt && CountOf(ServerMessage::instance->itemInfoMap) > maxOwnedItems) {
    return ConfirmBox::Notify(Localization("ConfirmBox/ItemMaxOwnCountOver", maxOwnedItems),
                              [hud = Ref<MainSceneUI>(this)] { hud->OpenInventoryCB(QueryType::Yes); });
  }

  // The map is prepared before the signal is raised. A `stageID` of 0 makes it open on the area
  // saved last.
  if (menu == Menu::Hunt) HuntWindow::instance->Init(stageID, bubbleIconName);
  // These two menus also stand on the map, so it is set up without a selected stage or a bubble.
  if (menu == Menu::Raid || menu == Menu::GuildDungeon) HuntWindow::instance->Init(0, "");
  if (menu == Menu::GuildDungeon) ServerMessage::RequestGuildDungeonInfo(GlobalPropertie::instance->guildDungeonID);
  Lobby::Opened(menu).Raise(stageID);
  // Reached only when no check above returned, so a refused menu leaves the flag as it was.
  isWindowOn = true;
}

void MainSceneUI::OpenInventoryCB(QueryType queryType) {
  if (queryType == QueryType::Yes) OpenWindow(Menu::Inventory);
}

void MainSceneUI::InitUserInfo() {
  if (!GlobalPropertie::instance) return;
  const MsgStruct::ClientInfo& client = ServerMessage::instance->clientInfo;
  accountId->SetText(client.nickName);
  // The wallet is filled before the widgets are repainted, because `MoneyAmount::SetMoney` reads
  // crystal and stamina back through `GlobalMethod`, not from `client`.
  GlobalMethod::SetGold(client.gold);
  GlobalMethod::SetCrystal(client.crystal);
  GlobalMethod::SetStamina(client.stamina);
  for (const Ref<MoneyAmount>& widget : MoneyAmount::moneyAmountList) widget->SetMoney();

  OpenReturnMenu();
  RefreshProfileIcon();

  const bool isSignedIn = GameService::Current().IsAuthenticated();
  btnLeaderBoard->SetShown(isSignedIn);
  btnAchievement->SetShown(isSignedIn);
}

void MainSceneUI::OpenReturnMenu() {
  GlobalPropertie& context = *GlobalPropertie::instance;
  // Taking the request also clears it. `InitUserInfo` runs on each `userInfoChanged`, and a
  // request left in place would reopen the menu every time. It is cleared even when the mode is
  // not `MainScene`; `OpenWindow` ignores `Menu::None`.
  const Menu menu = std::exchange(context.initMenuOnLoadMainScene, Menu::None);
  const int stageID = std::exchange(context.initStageIDOnLoadMainScene, 0);
  if (context.mode == Definition::Mode::MainScene) OpenWindow(menu, stageID);
}

void MainSceneUI::RefreshProfileIcon() {
  const Sprite emblem = AssetBundleLoader::LoadSprite(ServerMessage::instance->clientInfo.emblem);
  // An emblem whose sprite cannot be loaded falls back to this hero icon.
  profileIcon->SetSprite(emblem ? emblem : AssetBundleLoader::LoadSprite("HeroIconLeon"));
}

// Adds up what each hero has earned: the cost of the levels already passed plus the progress in
// the current one. If levels 1 and 2 cost 100 and 150, a level 3 hero with 40 exp counts 100 + 150
// + 40 = 290.
int MainSceneUI::GetAllHerosExp() {
  const GlobalData& data = *GlobalData::instance;
  double total = 0;
  for (const auto& [uid, hero] : ServerMessage::instance->heroInfoMap) {
    // Caps the level at one past the table, so the loop never asks for a missing row: with 50
    // rows, a level 60 hero is counted as 51 and the last row read is 50.
    const int level = std::min(hero.lv, CountOf(data.heroLevelAttributes) + 1);
    for (int passed = 1; passed < level; ++passed) total += data.HeroLevelAttributeMap(passed).exp;
    total += hero.exp;
  }
  return Truncate(total);
}

void MainSceneUI::MessageOpenCafe() { Lobby::noticeWanted.Raise(); }

void MainSceneUI::MessageOpenLeaderBoard() {
  GameService::Current().ReportScore(Settings::Get("LEADERBOARD_ID"), GetAllHerosExp(), [](bool isSent) {
    // The leaderboard opens only after the score was reported as sent.
    if (isSent) GameService::Current().ShowLeaderboard();
  });
}

void MainSceneUI::MessageOpenAchievement() { GameService::Current().ShowAchievements(); }

void MainSceneUI::MessageBgBlackClose() {
  const Ref<Node> boxResult = node().Find("LuckyBoxResultWindow");
  // While the box result is shown, a tap on the dimmer is ignored and `isWindowOn` stays as it is.
  if (boxResult && boxResult->IsShown()) return;

  const std::vector<Ref<Node>> siblings = node().Children();
  // The window to close is the sibling right after the dimmer: with the dimmer at index 7, child 8
  // is closed. If the dimmer is the last child, nothing is closed, but the flag is still cleared.
  const int inFront = bgBlack->node().SiblingIndex() + 1;
  if (HasIndex(siblings, inFront)) GlobalMethod::CloseFunc(*siblings[inFront]);
  isWindowOn = false;
}

// A press picks a hero, holding turns it and letting go drops it.
void MainSceneUI::OnFrame() {
  if (Input::WasPointerPressed()) {
    PickHero();
  } else if (!Input::IsPointerDown()) {
    SelectedHero = {};
  } else if (SelectedHero) {
    const float x = Input::PointerPosition().x;
    // Turns by the movement since the last frame, against the drag: from x 300 to 320 gives 300 -
    // 320 = -20 about the vertical axis.
    SelectedHero->node().Turn({0, std::exchange(previousXPos, x) - x, 0});
  }
}

void MainSceneUI::PickHero() {
  // A window can decline to open, or close over another one; the dimmer always knows whether any is left.
  isWindowOn = bgBlack->node().IsShown();
  // The ray must come from the camera that shows the models in question, and its mask limits what
  // can be hit.
  const Ref<Camera> camera = isWindowOn ? Ref<Camera>(uICamera) : Camera::Main();
  const Vec2 pointer = Input::PointerPosition();
  const auto hit = Physics::CastRay(camera->ScreenToRay(pointer), Physics::unlimited, camera->mask);
  // A miss returns before the records below are touched, so a tap beside the hero does not break
  // up a double tap.
  if (!hit || hit->collider->node().tag != "MyTeam") return;

  SelectedHero = hit->collider->Get<MainSceneHero>();
  // Two hits on the same hero 0.6 seconds apart play the animation; a full second apart they do
  // not.
  if (SelectedHero && SelectedHero == previousSelectedHero && Time::Now() - previousHitTime < doubleTapSeconds) {
    SelectedHero->PlayAnimation();
  }
  // Without this the first frame of a drag would turn the hero by the distance from the previous
  // drag's end.
  previousXPos = pointer.x;
  previousSelectedHero = SelectedHero;
  previousHitTime = Time::Now();
}
