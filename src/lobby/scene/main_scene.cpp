/*
 * Starts the lobby by waiting in turn for the server object, the sign-in, the bundles and the
 * global tables, then hands over to RefreshInfo, which draws the player's state. RefreshInfo runs
 * again at later sign-ins, so its steps must bear repeating. The quest timer and the deck's models
 * run as routines in handles of their own, and a new call restarts them instead of adding a second
 * one.
 */
#include "lobby/scene/main_scene.hpp"

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/loading_window.hpp"
#include "content/platform/info_log.hpp"
#include "content/tables/global_data.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/device.hpp"
#include "heroes/models/menu_model.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "lobby/quests/quest_sweep.hpp"
#include "net/connections.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/chat.hpp"
#include "net/server_message.hpp"
#include "shop/cash/iap_manager.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/objects.hpp"
#include "ui/player/quests.hpp"
#include "ui/player/wallet.hpp"
#include "ui/windows/window_stack.hpp"

namespace {

constexpr float modelScale = 1.2f;
// Each hero fewer moves the stands to the right, which keeps the deck in the middle.
constexpr int emptyDeckOffset = 4;

// Returns only once the socket is logged in. An address that is already known is not asked for
// again, and a live login passes straight through without a new connection.
Routine SignInCo() {
  const Ref<ServerMessage::Driver> server = ServerMessage::instance;
  if (!server->callBackHostIPEndPoint) {
    const ServerMessage::GetEndPointFn store = [server](const IPEndPoint& host) {
      server->callBackHostIPEndPoint = host;
    };
    co_await ServerMessage::AsyncGetIpEndPoint(server->liveServerIP, server->hostServerPort, store);
    // The address arrives through the callback above, so connecting has to wait until it is
    // stored.
    co_await Until([server] { return server->callBackHostIPEndPoint.has_value(); });
  }
  if (!GameSocket::instance().IsLogin) GameSocket::instance().StartConnect();
  co_await Until([] { return GameSocket::instance().IsLogin; });
}

void FaceTheCamera(Node& model) {
  model.LookAt(World::Find("MainCamera")->position());
  // LookAt also tilts the model up or down towards the camera. Keeping only the turn around the
  // vertical axis leaves it upright.
  model.SetLocalAngles({0, model.angles().y, 0});
}

}  // namespace

void MainScene::OnCreate() {
  instance = this;
  const Ref<Node> stands = World::Find("HeroSpawnPoint");
  for (int slot = 0; slot < CountOf(heroSpawnPoints); ++slot) {
    heroSpawnPoints[slot] = stands->Find(Format("InitPos/Point{0}", slot + 1));
  }
  initPos = stands->Find("InitPos");

  // An instance that already exists is kept together with its state; a second one would compete
  // for the same static pointer.
  if (!ServerMessage::instance) Instantiate(Template{"ServerMessage"});
  if (!AssetBundleLoader::instance) Instantiate(Template{"AssetBundleLoader"});
  Listen(Application::closeRequested, &MainScene::OnCloseRequested);
}

// The way home from a battle leaves its end queued while the server cannot be reached, and quitting would drop it.
void MainScene::OnCloseRequested() { GlobalMethod::QuitGame(); }

void MainScene::OnStart() { Start(StartCo()); }

// After the title scene none of this has to wait.
Routine MainScene::StartCo() {
  Time::SetScale(1);
  co_await Until([] { return static_cast<bool>(ServerMessage::instance); });
  co_await SignInCo();
  // What the start-up brought is all that the lobby needs: a download that a battle began, such as its boss's music on
  // a slow link, must not keep it empty.
  co_await Until([] { return AssetBundleLoader::instance && AssetBundleLoader::instance->isAllBundleLoad; });

  // Both prefabs come out of the bundles, so this has to follow the wait for them.
  if (!GlobalData::instance) GlobalMethod::ABInstantiate(AssetBundleLoader::LoadPrefab("GlobalData"));
  if (!GlobalPropertie::instance) GlobalMethod::ABInstantiate(AssetBundleLoader::LoadPrefab("GlobalPropertie"));
  co_await Until([] { return GlobalData::instance && GlobalPropertie::instance; });

  // Listening starts only now, so the sign-in awaited above cannot trigger a refresh before the
  // tables exist. The direct call below makes up for the first one.
  Listen(ServerMessage::signedIn, &MainScene::RefreshInfo);
  RefreshInfo();
}

void MainScene::RefreshInfo() {
  MainSceneUI& hud = *MainSceneUI::instance;
  GlobalPropertie::instance->mode = Definition::Mode::MainScene;
  CheckQuest();
  LoadHero(ServerMessage::instance->stageHeroUIDs);
  hud.InitUserInfo();
  GlobalMethod::InitDayQuest();
  hud.RefreshNewIcon();
  hud.RefreshTodoIcon();
  // LoadHero has only started its routine, so loading can end while models are still being
  // fetched.
  if (LoadingWindow::instance) LoadingWindow::instance->EndSceneLoading();
  if (IAPManager::instance) IAPManager::instance->InitializePurchasing();
  GlobalMethod::ReChargeStamina();
  ServerMessage::RequestLoadChat();
  GlobalMethod::ShowInfoText(false);
}

void MainScene::CheckQuest() {
  CheckAchievements();
  Restart(RefreshDayQuestResetCo_, RefreshDayQuestResetCo());
  CheckDayQuests();
}

// The wait sits in the loop's step, so the first pass runs without delay and the later ones follow
// a minute apart.
Routine MainScene::RefreshDayQuestResetCo() {
  for (;; co_await Seconds(60)) GlobalMethod::InitDayQuest();
}

void MainScene::LoadHero(const std::vector<int64_t>& stageHeroUIDs) { Restart(LoadHeroCo_, LoadHeroCo(stageHeroUIDs)); }

void MainScene::Destroy3dMesh() {
  for (const Ref<Node>& model : std::exchange(tempHero3DMeshs, {})) {
    if (model) model->Destroy();
  }
}

// The deck is taken by value because the routine outlives the call, and the player's own list may
// change during a wait.
Routine MainScene::LoadHeroCo(std::vector<int64_t> stageHeroUIDs) {
  Destroy3dMesh();
  // Pads a short deck with 0 and cuts a long one, so that each slot has an entry to read.
  stageHeroUIDs.resize(heroSpawnPoints.size());
  const auto count = std::ranges::count_if(stageHeroUIDs, [](int64_t uid) { return uid != 0; });
  // Three heroes put the parent at x = 1, a single one at x = 3.
  initPos->SetLocalPosition({emptyDeckOffset - count, 0, 0});

  for (int slot = 0; slot < CountOf(heroSpawnPoints); ++slot) {
    const int64_t uid = stageHeroUIDs[slot];
    // A uid without a record leaves its stand empty; the others keep their places.
    if (!ServerMessage::instance->heroInfoMap.contains(uid)) continue;
    const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(ServerMessage::HeroInfoMap(uid).iD);
    co_await AssetBundleLoader::InitializePrefab(row.prefabName);

    const Ref<Node> model = MakeDisplayModel(row, heroSpawnPoints[slot], uid, "MyTeam");
    if (!model) co_return;
    model->name = row.name;
    model->tag = "MyTeam";
    model->SetLocalScale(modelScale);
    FaceTheCamera(*model);
    // No wait lies between making a model and noting it here, so a restart finds each one to
    // destroy.
    tempHero3DMeshs.push_back(model);
  }
}
