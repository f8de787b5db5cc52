// This is built without the fuzzer's instrumentation: how long the walks of the scene take is no coverage.
#include "tests/fuzz/signed_in_client.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/strings.hpp"
#include "content/global_propertie.hpp"
#include "engine/services/device.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "lobby/scene/main_scene.hpp"
#include "tests/fuzz/fuzz_records.hpp"

namespace {

// Serves the scenes of the battles empty. How a battle plays is not what the client fuzzer tries, and building one
// takes longer than a hundred exchanges.
class EmptyBattles : public AssetSource {
 public:
  bool Has(AssetKind kind, std::string_view name) const override {
    if (kind != AssetKind::Scene || asking || ToLower(name) == ToLower(lobby)) return false;
    asking = true;  // whether the content has it, which the other sources say
    const bool real = Assets::Has(kind, name);
    asking = false;
    return real;
  }

  std::shared_ptr<const AssetData> Load(AssetKind kind, std::string_view name) const override {
    if (!Has(kind, name)) return nullptr;
    return std::make_shared<AssetData>(ParseXml(fmt::format("<scene name='{}'/>", name), "empty_battles.xml"));
  }

  static constexpr std::string_view lobby = "MainScene";

 private:
  mutable bool asking = false;
};

// A copy of the fields of an object that the member pointers name.
template <class Owner, auto... fields>
class FieldCopy {
 public:
  void Take(const Owner& from) { values = {from.*fields...}; }
  void Give(Owner& to) const { Give(to, std::index_sequence_for<decltype(fields)...>{}); }

 private:
  template <size_t... index>
  void Give(Owner& to, std::index_sequence<index...>) const {
    ((to.*fields = std::get<index>(values)), ...);
  }

  std::tuple<std::remove_cvref_t<decltype(std::declval<Owner&>().*fields)>...> values;
};

// What answers and pushes change beside the records: the driver's session, the wallet's clocks, the play context.
using ServerMessage::Driver;
using SessionFields =
    FieldCopy<Driver, &Driver::liveServerIP, &Driver::devServerIP, &Driver::hostServerPort, &Driver::gameServerPort,
              &Driver::ChattingServerPort, &Driver::callBackHostIPEndPoint, &Driver::callBackGameIPEndPoint,
              &Driver::callBackChatIPEndPoint, &Driver::cdnNumber, &Driver::cdnAdress, &Driver::connectType,
              &Driver::loginToken, &Driver::gameCenterAuth, &Driver::serverOffsetTimeTicks, &Driver::welcomeMsg,
              &Driver::noticeURL, &Driver::errorCode, &Driver::clientMessageNumber, &Driver::isLoadChat>;
using Method = GlobalMethodHost;
using MethodFields =
    FieldCopy<Method, &Method::uICloserStack, &Method::openWindowList, &Method::soulStoneIDList, &Method::isStageWon,
              &Method::stamina, &Method::arenaStamina, &Method::defenderStamina, &Method::lastStaminaChargeTime,
              &Method::lastArenaStaminaChargeTime, &Method::lastDefenderStaminaChargeTime, &Method::reConnectCount,
              &Method::isConnecting, &Method::loginFailedCount>;
using Context = GlobalPropertie;
using ContextFields =
    FieldCopy<Context, &Context::mode, &Context::initMenuOnLoadMainScene, &Context::initStageIDOnLoadMainScene,
              &Context::enableAutoMode, &Context::isSemiAuto, &Context::getableSoulStoneHeroList, &Context::getSoulList,
              &Context::stageId, &Context::raidId, &Context::defenderStageID, &Context::defendingChampionDayOfWeek,
              &Context::guildDungeonID, &Context::guildWarTileID, &Context::mineID, &Context::stageAttribute,
              &Context::raidAttribute, &Context::defenderAttribute, &Context::defendingChampionAttribute,
              &Context::guildDungeonAttribute, &Context::guildWarTileAttribute, &Context::mineAttribute,
              &Context::survivalHeroUID, &Context::survivalMonsterSetID, &Context::stageAttWeight,
              &Context::stageDefWeight, &Context::stageHpWeight, &Context::monsterStatLv, &Context::difficulty,
              &Context::lastStageID, &Context::newStageID>;

}  // namespace

struct SignedInClient::Saved {
  PlayerRecords records;
  SessionFields session;
  MethodFields method;
  ContextFields context;
  Definition::Mode mode;
};

SignedInClient::SignedInClient() : saved(std::make_unique<Saved>()) {
  Assets::Mount(std::make_shared<EmptyBattles>());
  FuzzRecords::Give();
  ReloadLobby();
  TakeErrors();
  saved->records = *ServerMessage::instance;
  saved->session.Take(*ServerMessage::instance);
  saved->method.Take(*GlobalMethod::instance);
  saved->context.Take(*GlobalPropertie::instance);
  saved->mode = GlobalPropertie::instance->mode;
}

SignedInClient::~SignedInClient() { TakeErrors(); }

bool SignedInClient::BattleBegun() const { return GlobalPropertie::instance->mode != saved->mode; }

void SignedInClient::Restore() {
  Application::CancelQuit();
  const double start = Time::PreciseRealNow();
  WallClock::SetSource([this, start] { return clockStart.AddSeconds(Time::PreciseRealNow() - start); });

  GlobalPropertie::instance->StopAllRoutines();
  saved->context.Give(*GlobalPropertie::instance);
  RunFrames();  // the empty scene of a battle comes in, and what was to go goes
  GiveRecords();
  if (!RestoreScene() || !RestoreShow()) {
    ReloadLobby();
    GiveRecords();
  }

  GameSocket& socket = GameSocket::instance();
  socket.ResendPacketList.clear();
  socket.ResultPacketList.clear();
  Random::Seed(1);
  TakeErrors();
}

void SignedInClient::GiveRecords() {
  static_cast<PlayerRecords&>(*ServerMessage::instance) = saved->records;
  saved->session.Give(*ServerMessage::instance);
  saved->method.Give(*GlobalMethod::instance);
}

// The lobby's own nodes are those that a scene load brings in. They are kept, so that an empty battle leaves them be.
void SignedInClient::ReloadLobby() {
  for (const Ref<Node>& node : lobby) {
    if (node) node->Destroy();
  }
  const std::vector<Ref<Node>> before = World::Root().Children();
  EnterLobby();
  lobby.clear();
  for (const Ref<Node>& top : World::Root().Children()) {
    if (std::ranges::find(before, top) != before.end()) continue;
    top->KeepAcrossScenes();
    lobby.push_back(top);
  }
  SaveScene();
}

void SignedInClient::SaveScene() {
  nodes.clear();
  shown.clear();
  World::Root().Walk(Among::All, [this](Node& node) {
    if (IsOnShow(node)) return;
    nodes.push_back(&node);
    shown.push_back(node.IsSelfShown());
  });
  models = MainScene::instance->tempHero3DMeshs;
  sorted.assign(nodes.begin(), nodes.end());
  std::ranges::sort(sorted);
}

// False when the lobby has lost a node, and must be built afresh. What an input has added to it goes, but for the
// heroes on the stands and the marks, which are put back from the records; windows may have moved to the top. Showing
// and hiding may add nodes and doom others, but none goes before the frame ends, so they are walked by address.
bool SignedInClient::RestoreScene() {
  size_t kept = 0;  // saved nodes are met once each
  std::vector<Node*> added;
  World::Root().Walk(Among::All, [&](Node& node) {
    if (IsSaved(node)) {
      ++kept;
    } else if (const Node* above = node.rawParent(); (!above || IsSaved(*above)) && !IsOnShow(node)) {
      added.push_back(&node);
    }
  });
  if (kept != sorted.size()) return false;
  for (Node* node : added) node->Destroy();
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i]->IsSelfShown() != shown[i]) nodes[i]->SetShown(shown[i]);
  }
  return true;
}

bool SignedInClient::IsSaved(const Node& node) const { return std::ranges::binary_search(sorted, &node); }

// The heroes on the stands and the marks on the menu buttons are built anew from the records whenever a sign-in or an
// answer changes what they show. They are not saved with the rest of the lobby, but built again.
bool SignedInClient::IsOnShow(const Node& node) {
  const std::vector<Ref<Node>>& standing = MainScene::instance->tempHero3DMeshs;
  for (const Node* part = &node; part; part = part->rawParent()) {
    if (part->name == "NewIcon" || part->name == "ToDoIcon") return true;
    if (std::ranges::find(standing, part) != standing.end()) return true;
  }
  return false;
}

// False when the heroes are not back on their stands in time.
bool SignedInClient::RestoreShow() {
  MainSceneUI::instance->RefreshNewIcon();
  MainSceneUI::instance->RefreshTodoIcon();
  MainScene& lobbyScene = *MainScene::instance;
  const std::vector<Ref<Node>>& standing = lobbyScene.tempHero3DMeshs;
  const auto same = [](const Ref<Node>& now, const Ref<Node>& then) { return now && now == then; };
  if (std::ranges::equal(standing, models, same)) return true;

  lobbyScene.LoadHero(saved->records.clientInfo.deployHeroUIDs);
  const auto back = [&standing, this] {
    return standing.size() == models.size() &&
           std::ranges::all_of(standing, [](const Ref<Node>& model) { return static_cast<bool>(model); });
  };
  if (!RunUntil(back, standSeconds)) return false;
  models = standing;
  return true;
}
