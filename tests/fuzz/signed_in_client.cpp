// This is built without the fuzzer's instrumentation: how long the walks of the scene take is no coverage.
#include "tests/fuzz/signed_in_client.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

#include "base/strings.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/loading_window.hpp"
#include "content/sound/sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/reflect/component_type.hpp"
#include "engine/services/device.hpp"
#include "engine/services/preferences.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/rect.hpp"
#include "heroes/detail/hero_info_window.hpp"
#include "heroes/roster/hero_window.hpp"
#include "lobby/arena/arena_info_window.hpp"
#include "lobby/arena/arena_rank_window.hpp"
#include "lobby/arena/elite_arena_info_window.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "lobby/map/hunt_window.hpp"
#include "lobby/modes/boss_raid.hpp"
#include "lobby/modes/day_of_week_dungeon_button.hpp"
#include "lobby/modes/mine_entry.hpp"
#include "lobby/modes/survival_info_window.hpp"
#include "lobby/scene/main_scene.hpp"
#include "lobby/stages/stage_base_info_window.hpp"
#include "lobby/stages/stage_info_window.hpp"
#include "net/connection_hub.hpp"
#include "net/transport/resolver.hpp"
#include "shop/cash/iap_manager.hpp"
#include "shop/items/lucky_box_window.hpp"
#include "shop/one_store/one_store.hpp"
#include "social/chat/chatting_window.hpp"
#include "social/dungeon/guild_dungeon_window.hpp"
#include "social/guild/guild_info_window.hpp"
#include "social/guild/guild_list_window.hpp"
#include "social/mail/view_mail.hpp"
#include "social/mail/write_mail_window.hpp"
#include "social/war/guild_war_tile_info_window.hpp"
#include "social/war/guild_war_window.hpp"
#include "tests/fuzz/fuzz_records.hpp"
#include "ui/tutorial_runner.hpp"
#include "wire/codec.hpp"
#include "wire/definition/modes.hpp"
#include "wire/message.hpp"

namespace {

// A record, by a hash of its encoding.
template <class Record>
std::string HashOf(const Record& record) {
  constexpr int room = 1 << 20;
  try {
    Nexo::buffer encoded(room);
    encoded.append(record);
    const auto bytes = encoded.data();
    return fmt::format("{:016x}",
                       std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
  } catch (const std::exception& failure) {
    return fmt::format("unencodable: {}", failure.what());
  }
}

// A value as a text that reads the same in every process: what a reference or pointer leads to, not where it is.
template <class T>
std::string DigestOf(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::format("{}", value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_pointer_v<T>) {
    return value ? "set" : "none";
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return fmt::format("{}", value.Ticks());
  } else if constexpr (std::is_same_v<T, IPEndPoint>) {
    return fmt::format("{}:{}", value.address, value.port);
  } else if constexpr (std::is_same_v<T, GlobalMethod::UICloserStack>) {
    return fmt::format("{} windows", value.Count());
  } else if constexpr (requires {
                         value.has_value();
                         *value;
                       }) {
    return value ? DigestOf(*value) : "none";
  } else if constexpr (requires { value.get()->node(); }) {
    return value ? fmt::format("{} of {}", Title(*value), value->node().name) : "gone";
  } else if constexpr (requires { value.get()->name; }) {
    return value ? value->name : "gone";
  } else if constexpr (Wire::Record<T>) {
    return HashOf(value);
  } else if constexpr (std::is_same_v<T, DataStruct::PlayerInfo>) {
    return value.name + " " + value.colorCode;
  } else if constexpr (requires { value.first, value.second; }) {
    return DigestOf(value.first) + "=" + DigestOf(value.second);
  } else {
    std::string text = "[";
    for (const auto& item : value) text += DigestOf(item) + ",";
    return text + "]";
  }
}

// A copy of the fields of an object that the member pointers name.
template <class Owner, auto... fields>
class FieldCopy {
 public:
  void Take(const Owner& from) { values = {from.*fields...}; }
  void Give(Owner& to) const { Give(to, std::index_sequence_for<decltype(fields)...>{}); }
  // A line for each field, in the order in which they are named.
  static void Describe(const Owner& from, std::vector<std::string>& lines, std::string_view what) {
    int index = 0;
    ((lines.push_back(fmt::format("{}.{} {}", what, index++, DigestOf(from.*fields)))), ...);
  }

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
              &Driver::loginToken, &Driver::gameCenterAuth, &Driver::serverOffsetTimeTicks, &Driver::knowsServerTime,
              &Driver::welcomeMsg, &Driver::noticeURL, &Driver::errorCode, &Driver::clientMessageNumber,
              &Driver::isLoadChat>;
using Method = GlobalMethodHost;
using MethodFields =
    FieldCopy<Method, &Method::uICloserStack, &Method::openWindowList, &Method::soulStoneIDList, &Method::isStageWon,
              &Method::stamina, &Method::arenaStamina, &Method::defenderStamina, &Method::lastStaminaChargeTime,
              &Method::lastArenaStaminaChargeTime, &Method::lastDefenderStaminaChargeTime, &Method::reConnectCount,
              &Method::isConnecting, &Method::loginFailedCount, &Method::signInsClosed>;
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

// The fields of a component that lives as long as the lobby, found through its instance, that answers and taps write
// beside what its template authored.
template <auto instance, auto... fields>
class InstanceFields {
 public:
  using Owner = std::remove_pointer_t<decltype(instance->get())>;

  void Take() {
    if (*instance) copy.emplace().Take(**instance);
  }
  void Give() const {
    if (copy && *instance) copy->Give(**instance);
  }
  static void Describe(std::vector<std::string>& lines) {
    if (*instance) FieldCopy<Owner, fields...>::Describe(**instance, lines, Title(**instance));
  }

 private:
  std::optional<FieldCopy<Owner, fields...>> copy;
};

using EntryWindow = StageBaseInfoWindow;
using WindowFields = std::tuple<
    // What the map keeps of the entry window that was opened last.
    InstanceFields<&HuntWindow::instance, &HuntWindow::enableStageNumber, &HuntWindow::mode, &HuntWindow::difficulty,
                   &HuntWindow::chapter>,
    InstanceFields<&StageInfoWindow::instance, &EntryWindow::stageID, &EntryWindow::todayPlayCount,
                   &EntryWindow::maxPlayCount, &StageInfoWindow::stageAttribute, &StageInfoWindow::stageInfo,
                   &StageInfoWindow::needRaidTicket, &StageInfoWindow::raidTicketCount>,
    InstanceFields<&BossRaidInfoWindow::instance, &EntryWindow::stageID, &EntryWindow::todayPlayCount,
                   &EntryWindow::maxPlayCount, &BossRaidInfoWindow::raidAttribute>,
    InstanceFields<&MineInfoWindow::instance, &EntryWindow::stageID, &EntryWindow::todayPlayCount,
                   &EntryWindow::maxPlayCount, &MineInfoWindow::mineAttribute>,
    InstanceFields<&ArenaInfoWindow::instance, &LadderWindow::myRank, &LadderWindow::endTime,
                   &ArenaInfoWindow::arenaUserList, &ArenaInfoWindow::arenaUserInfo,
                   &ArenaInfoWindow::arenaSumChargePrice>,
    InstanceFields<&EliteArenaInfoWindow::instance, &LadderWindow::myRank, &LadderWindow::endTime,
                   &EliteArenaInfoWindow::eliteArenaUserInfo>,
    InstanceFields<&ArenaRankWindow::instance, &ArenaRankWindow::mode>,
    InstanceFields<&DayOfWeekDungeonButton::instance, &DayOfWeekDungeonButton::stageAttribute>,
    InstanceFields<&SurvivalInfoWindow::instance, &SurvivalInfoWindow::needStamina>,
    InstanceFields<&GuildListWindow::instance, &GuildListWindow::flagID>,
    InstanceFields<&GuildWarTileInfoWindow::instance, &GuildWarTileInfoWindow::guildWarTileAttribute,
                   &GuildWarTileInfoWindow::guildWarTileInfo>,
    InstanceFields<&ViewMail::instance, &ViewMail::mailInfo>,
    InstanceFields<&WriteMailWindow::instance, &WriteMailWindow::userInfo>,
    InstanceFields<&TutorialRunner::instance, &TutorialRunner::step, &TutorialRunner::currentIndex>,
    InstanceFields<&OneStore::instance, &OneStore::cashID>,
    InstanceFields<&GuildInfoWindow::instance, &GuildInfoWindow::lastSelectedMemberBox, &GuildInfoWindow::guildInfo>,
    InstanceFields<&GuildDungeonWindow::instance, &GuildDungeonWindow::guildDungeonInfo,
                   &GuildDungeonWindow::guildDungeonAttribute, &GuildDungeonWindow::difficulty>,
    InstanceFields<&MainSceneUI::instance, &MainSceneUI::isWindowOn>,
    InstanceFields<&LoadingWindow::instance, &LoadingWindow::isInit, &LoadingWindow::isSceneLoading>,
    InstanceFields<&SoundManager::instance, &SoundManager::backGroundVolume, &SoundManager::effectVolume>,
    InstanceFields<&AssetBundleLoader::instance, &AssetBundleLoader::isAllBundleLoad,
                   &AssetBundleLoader::tempBundleList>,
    InstanceFields<&LuckyBoxWindow::instance, &LuckyBoxWindow::shopType, &LuckyBoxWindow::itemShopItemMap,
                   &LuckyBoxWindow::arenaShopProductMap, &LuckyBoxWindow::lastOpenBoxID>,
    InstanceFields<&IAPManager::instance, &IAPManager::tempTransactionID>,
    InstanceFields<&HeroWindow::instance, &HeroWindow::mode, &HeroWindow::isEquipableItem>,
    InstanceFields<&HeroInfoWindow::instance, &HeroInfoWindow::monsterAttribute, &HeroInfoWindow::heroUID>,
    InstanceFields<&ChattingWindow::instance, &ChattingWindow::curChatType, &ChattingWindow::chatMsgInfoList>,
    InstanceFields<&GuildWarWindow::instance, &GuildWarWindow::showFlagToggle, &GuildWarWindow::showRewardToggle,
                   &GuildWarWindow::guildWarTileDetailInfoList>>;

// The globals and statics that answers and windows write, beside the instances above.
struct Globals {
  int arenaStaminaRefreshTime = 0;
  uint32_t requestID = 0;
  std::map<Definition::Mode, Ref<StageBaseInfoWindow>> entryWindows;
  bool noticeOpened = false;
  int overlayShows = 0;
  int nextEffectSource = 0;

  static Globals Now() {
    return {Definition::ARENA_STAMINA_REFRESH_TIME,
            MsgStruct::SMESSAGE_REQUEST::gPeckitUniqueID,
            StageBaseInfoWindow::windowOfMode,
            MainSceneUI::isOpenNaverCafe,
            LoadingWindow::showCount,
            SoundManager::instance ? SoundManager::instance->soundCount : 0};
  }
  void Give() const {
    Definition::ARENA_STAMINA_REFRESH_TIME = arenaStaminaRefreshTime;
    MsgStruct::SMESSAGE_REQUEST::gPeckitUniqueID = requestID;
    StageBaseInfoWindow::windowOfMode = entryWindows;
    MainSceneUI::isOpenNaverCafe = noticeOpened;
    LoadingWindow::showCount = overlayShows;
    if (SoundManager::instance) SoundManager::instance->soundCount = nextEffectSource;
  }
  void Describe(std::vector<std::string>& lines) const {
    lines.push_back(
        fmt::format("arena stamina refresh {} request id {} notice opened {} overlay shows {} next sound {}",
                    arenaStaminaRefreshTime, requestID, noticeOpened, overlayShows, nextEffectSource));
    for (const auto& [mode, window] : entryWindows)
      lines.push_back(fmt::format("entry window {}", DigestOf(mode) + "=" + DigestOf(window)));
  }
};

// An authored field as a text, for the types that a component's state is made of; empty for the others.
std::string FieldText(const Schema::Field& field, const void* object) {
  const void* at = static_cast<const char*>(object) + field.offset;
  const std::type_info& type = field.type->type;
  const auto as = [at]<class T>(T*) -> const T& { return *static_cast<const T*>(at); };
  if (type == typeid(bool)) return DigestOf(as((bool*)nullptr));
  if (type == typeid(int)) return DigestOf(as((int*)nullptr));
  if (type == typeid(float)) return DigestOf(as((float*)nullptr));
  if (type == typeid(std::string)) return as((std::string*)nullptr);
  if (type == typeid(Sprite)) return as((Sprite*)nullptr).name;
  if (type == typeid(Sound)) return as((Sound*)nullptr).name;
  if (type == typeid(Template)) return as((Template*)nullptr).name;
  if (type == typeid(Ref<Node>)) return DigestOf(as((Ref<Node>*)nullptr));
  if (type == typeid(Vec2)) {
    const Vec2& value = as((Vec2*)nullptr);
    return fmt::format("{},{}", value.x, value.y);
  }
  if (type == typeid(Vec3)) {
    const Vec3& value = as((Vec3*)nullptr);
    return fmt::format("{},{},{}", value.x, value.y, value.z);
  }
  if (type == typeid(Color)) {
    const Color& value = as((Color*)nullptr);
    return fmt::format("{},{},{},{}", value.r, value.g, value.b, value.a);
  }
  return {};
}

// The types whose authored fields are put back through their setters, which lay them out again, and those whose fields
// are written only when they are made or drawn.
bool IsPutBackByItsSetters(std::string_view type) {
  static constexpr std::string_view setters[] = {"Rect",       "Label",      "Image",  "RowLayout", "ColumnLayout",
                                                 "GridLayout", "ScrollView", "Canvas", "Mask",      "Animator"};
  return std::ranges::find(setters, type) != std::end(setters);
}

// No server is there, and every connect and look-up fails at once, on the main thread: which of its messages comes
// first is then no race with a worker thread, and no input makes the client reach out of the process.
class Unreachable final : public TcpStream {
 public:
  bool IsOpen() const override { return false; }
  void Send(std::vector<uint8_t>, std::function<void()>) override {}
  void Close() override {}
};

// The stream of a connect that the fuzzer lets through. What is sent on it goes nowhere, and nothing comes in on it but
// what the fuzzer hands to the connection itself. Closing it ends it, as a server that hangs up would.
class Reachable final : public TcpStream {
 public:
  explicit Reachable(TcpStream::Handlers handlers) : handlers(std::move(handlers)) {}
  bool IsOpen() const override { return open; }
  void Send(std::vector<uint8_t>, std::function<void()>) override {}
  void Close() override {
    if (!std::exchange(open, false)) return;
    handlers.ended();
  }

 private:
  TcpStream::Handlers handlers;
  bool open = true;
};

bool letThrough = false;  // the next connect

void Disconnect() {
  NetworkWorker::SetStreamMaker([](const IPEndPoint&, TcpStream::Handlers handlers) -> std::shared_ptr<TcpStream> {
    if (std::exchange(letThrough, false)) {
      const std::function<void()> connected = handlers.connected;
      auto stream = std::make_shared<Reachable>(std::move(handlers));
      connected();
      return stream;
    }
    handlers.ended();
    return std::make_shared<Unreachable>();
  });
  SetHostLookupSource([](const std::string&) { return HostLookup{.failure = "no network"}; });
}

std::vector<SocketClient*> Connections() {
  return {&HostSocket::instance(), &GameSocket::instance(), &ChattingSocket::instance(),
          &GuildChattingSocket::instance()};
}

constexpr auto deviceKey = "DeviceIdentifier";

// The marks that say where something waits for the player, which the lobby adds to buttons and takes away.
bool IsMark(const Node& node) { return node.name == "NewIcon" || node.name == "ToDoIcon"; }

// The clocks that run in the lobby, with how each is started.
constexpr std::pair<RoutineHandle GlobalMethodHost::*, void (*)()> kClocks[] = {
    {&GlobalMethodHost::staminaClock, GlobalMethod::ReChargeStamina},
    {&GlobalMethodHost::arenaStaminaClock, GlobalMethod::ReChargeArenaStamina},
    {&GlobalMethodHost::defenderStaminaClock, GlobalMethod::ReChargeDefenderStamina}};

}  // namespace

// Serves the scenes of the battles empty. How a battle plays is not what the client fuzzer tries, and building one
// takes longer than a hundred exchanges.
class SignedInClient::EmptyBattles : public AssetSource {
 public:
  bool Has(AssetKind kind, std::string_view name) const override {
    if (emptyLobby && kind == AssetKind::Scene && name == lobby) return true;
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
  // Serves the lobby's scene empty too, so that the lobby's kept nodes come back from a battle as they are.
  bool emptyLobby = false;

 private:
  mutable bool asking = false;
};

SignedInClientOffline::SignedInClientOffline() { Disconnect(); }

struct SignedInClient::Saved {
  PlayerRecords records;
  SessionFields session;
  MethodFields method;
  ContextFields context;
  Definition::Mode mode;
  std::vector<bool> signedIn;  // each connection's
  std::vector<bool> clocks;    // which of them run
  std::string preferences;
  Globals globals;
  WindowFields windows;
  float timeScale = 1;
};

SignedInClient& SignedInClient::Shared() {
  static SignedInClient* const client = new SignedInClient;
  return *client;
}

SignedInClient::SignedInClient() : saved(std::make_unique<Saved>()), battles(std::make_shared<EmptyBattles>()) {
  Assets::Mount(battles);
  FuzzRecords::Give();
  ReloadLobby();
  TakeErrors();
  saved->records = *ServerMessage::instance;
  saved->session.Take(*ServerMessage::instance);
  saved->method.Take(*GlobalMethod::instance);
  saved->context.Take(*GlobalPropertie::instance);
  saved->mode = GlobalPropertie::instance->mode;
  // All are made now, so that none is new to a later input.
  for (const SocketClient* connection : Connections()) saved->signedIn.push_back(connection->IsLogin);
  for (const auto& [clock, start] : kClocks)
    saved->clocks.push_back(static_cast<bool>((*GlobalMethod::instance).*clock));
  Preferences::SetString(deviceKey, "fuzzed-client");  // else made on first use, from the machine's randomness
  saved->preferences = Preferences::Export();
  saved->globals = Globals::Now();
  std::apply([](auto&... window) { (window.Take(), ...); }, saved->windows);
  saved->timeScale = Time::Scale();
}

SignedInClient::~SignedInClient() { TakeErrors(); }

bool SignedInClient::BattleBegun() const { return GlobalPropertie::instance->mode != saved->mode; }

void SignedInClient::Restore() {
  Application::CancelQuit();
  const double start = Time::PreciseRealNow();
  WallClock::SetSource([this, start] { return clockStart.AddSeconds(Time::PreciseRealNow() - start); });

  GlobalPropertie::instance->StopAllRoutines();
  saved->context.Give(*GlobalPropertie::instance);
  ResetConnections();
  // The empty scene of a battle comes in, what was to go goes, and the connections settle. That frame is two seconds
  // long, so that what an input timed from the game's clock, as a window that will not open twice a second, runs out.
  Time::SetScale(skipSeconds * Time::framesPerSecond);
  RunFrames();
  Time::SetScale(saved->timeScale);
  if (World::SceneName() != EmptyBattles::lobby) {
    battles->emptyLobby = true;
    World::LoadScene(Scene{std::string(EmptyBattles::lobby)});
    RunFrames();
    battles->emptyLobby = false;
  }
  GiveRecords();
  if (!RestoreScene() || !RestoreShow()) {
    ReloadLobby();
    GiveRecords();
  }
  Tween::CancelAll();  // they would move the nodes on from where they are put back
  RestoreTexts();
  RunFrames();  // what the input added goes, what it left waiting on it ends, and the lobby is laid out again
  RestorePlaces();
  RestoreFields();
  RestartClocks();
  if (Preferences::Export() != saved->preferences) Preferences::Import(saved->preferences);
  saved->globals.Give();
  std::apply([](const auto&... window) { (window.Give(), ...); }, saved->windows);

  ResetConnections();
  Random::Seed(1);
  TakeErrors();
}

void SignedInClient::ConnectGameAfresh() {
  GameSocket& game = GameSocket::instance();
  game.CloseSocket();
  const bool signedIn = std::exchange(game.IsLogin, false);
  letThrough = true;
  game.BeginConnect({"127.0.0.1", static_cast<uint16_t>(ServerMessage::instance->gameServerPort)});
  letThrough = false;
  game.MainThreadExecute();
  game.IsLogin = signedIn;
}

void SignedInClient::GiveRecords() {
  static_cast<PlayerRecords&>(*ServerMessage::instance) = saved->records;
  saved->session.Give(*ServerMessage::instance);
  saved->method.Give(*GlobalMethod::instance);
}

// Without a server, nothing that an input queued or parked can be sent, and what it awaited never comes.
void SignedInClient::ResetConnections() {
  const std::vector<SocketClient*> connections = Connections();
  for (size_t i = 0; i < connections.size(); ++i) {
    SocketClient& connection = *connections[i];
    connection.SendPacketList.clear();
    connection.ResultPacketList.clear();
    connection.ResendPacketList.clear();
    connection.CloseSocket();  // a connection that an input brought up
    connection.IsLogin = saved->signedIn[i];
  }
}

// The driver's and the helpers' routines go, and the clocks that ran in the lobby start again from the saved records.
void SignedInClient::RestartClocks() {
  ServerMessage::instance->StopAllRoutines();
  GlobalMethod::instance->StopAllRoutines();
  for (size_t i = 0; i < std::size(kClocks); ++i) {
    if (saved->clocks[i]) kClocks[i].second();
  }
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
  ShowEverythingOnce();
  SaveScene();
}

// What a component does the first time its node is shown, it does once: an input that shows a window for the first time
// would leave it made for every input after it. So every node is shown once before the lobby is saved.
void SignedInClient::ShowEverythingOnce() {
  std::vector<Ref<Node>> hidden;
  World::Root().Walk(Among::All, [&](Node& node) {
    if (!node.IsSelfShown() && !IsOnShow(node)) hidden.emplace_back(&node);
  });
  for (const Ref<Node>& node : hidden) {
    if (node) node->Show();
  }
  for (auto node = hidden.rbegin(); node != hidden.rend(); ++node) {
    if (*node) (*node)->Hide();
  }
  RunFrames();
}

void SignedInClient::SaveScene() {
  nodes.clear();
  alive.clear();
  shown.clear();
  children.clear();
  firstChild.clear();
  texts.clear();
  looks.clear();
  placements.clear();
  componentCounts.clear();
  authored.clear();
  marks.clear();
  World::Root().Walk(Among::All, [this](Node& node) {
    if (IsMark(node) && node.rawParent() && !IsOnShow(*node.rawParent())) {
      marks.emplace_back(node.rawParent(), node.name);
    }
    if (IsOnShow(node)) return;
    nodes.push_back(&node);
    alive.emplace_back(&node);
    shown.push_back(node.IsSelfShown());
    firstChild.push_back(children.size());
    for (const auto& child : node.rawChildren()) children.push_back(child.get());
    const Ref<Rect> rect = node.Get<Rect>();
    placements.push_back({node.localPosition(), node.localRotation(), node.localScale(), node.SiblingIndex(), rect,
                          rect ? rect->WantedSize() : Vec2(0)});
    componentCounts.push_back(node.rawComponents().size());
    for (const auto& component : node.rawComponents()) {
      const ComponentType* type = ComponentType::Of(*component);
      if (!type || IsPutBackByItsSetters(type->schema.name)) continue;
      std::unique_ptr<Component> spare = type->make();
      type->schema.Copy(dynamic_cast<void*>(spare.get()), dynamic_cast<const void*>(component.get()), Twins());
      authored.push_back({component.get(), &type->schema, std::move(spare)});
    }
    if (const Ref<Label> label = node.Get<Label>()) {
      texts.push_back({label, label->text(), label->align, label->shade, label->outlined, label->outlineColor,
                       label->outlineWidth, label->shadow});
    }
    if (const Ref<Graphic> graphic = node.Get<Graphic>()) {
      const Ref<Image> image = graphic.As<Image>();
      looks.push_back({graphic, image, graphic->color, image ? image->sprite() : Sprite{},
                       image ? image->fill : Image::Fill::Right, image ? image->fillAmount : 1,
                       image && image->keepAspect, graphic->takesPointer});
    }
  });
  models = MainScene::instance->tempHero3DMeshs;
  sorted.clear();
  for (size_t i = 0; i < nodes.size(); ++i) sorted.emplace_back(nodes[i], i);
  std::ranges::sort(sorted);
  firstChild.push_back(children.size());
  parents.assign(nodes.size(), unsaved);
  childIndices.clear();
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (size_t child = firstChild[i]; child < firstChild[i + 1]; ++child) {
      const size_t at = IndexOf(*children[child]);
      childIndices.push_back(at);
      if (at != unsaved) parents[at] = i;
    }
  }
}

// False when the lobby has lost a node, and must be built afresh. What an input has added to it goes, but for the
// heroes on the stands and the marks, which are put back from the records; windows may have moved to the top. Showing
// and hiding may add nodes and doom others, but none goes before the frame ends.
bool SignedInClient::RestoreScene() {
  if (!std::ranges::all_of(alive, [](const Ref<Node>& node) { return static_cast<bool>(node); })) return false;
  const size_t top = IndexOf(World::Root());
  std::vector<Node*> added;
  size_t met = 0;
  if (top == unsaved || !GatherAdded(top, added, met) || met != nodes.size()) return false;
  for (Node* node : added) node->Destroy();
  for (size_t i = 0; i < nodes.size(); ++i) {
    // Components are added behind those that a node has.
    const auto components = nodes[i]->rawComponents();
    for (size_t extra = componentCounts[i]; extra < components.size(); ++extra) components[extra]->Remove();
    if (nodes[i]->IsSelfShown() != shown[i]) nodes[i]->SetShown(shown[i]);
  }
  return true;
}

// Walks the saved nodes that are still in the scene from the one at `index` down, as a walk of the scene would meet
// them, counts them, and gathers the nodes that an input added below them. False when one of them has lost a
// component. A node moved below one that was added is not met. Most nodes have the children that they had, which are
// then known without a search.
bool SignedInClient::GatherAdded(size_t index, std::vector<Node*>& added, size_t& met) const {
  const Node& node = *nodes[index];
  if (node.rawComponents().size() < componentCounts[index]) return false;
  ++met;
  const auto now = node.rawChildren();
  const bool same = HasItsChildren(index);
  for (size_t i = 0; i < now.size(); ++i) {
    Node& child = *now[i];
    if (child.IsSelfDoomed()) continue;  // its parent is not
    const size_t at = same ? childIndices[firstChild[index] + i] : IndexOf(child);
    if (at != unsaved) {
      if (!GatherAdded(at, added, met)) return false;
    } else if (!IsOnShow(child)) {
      added.push_back(&child);
    }
  }
  return true;
}

// Code writes the texts of the lobby's windows and moves their nodes, also while they are hidden. The layout follows
// the texts, and then the nodes that code moved go back.
void SignedInClient::RestoreTexts() {
  for (const Text& kept : texts) {
    Label* const label = kept.label.get();
    if (!label) continue;
    if (label->text() != kept.text) label->SetText(kept.text);
    label->align = kept.align;
    label->shade = kept.shade;
    label->outlined = kept.outlined;
    label->outlineColor = kept.outlineColor;
    label->outlineWidth = kept.outlineWidth;
    label->shadow = kept.shadow;
  }
  for (const Placement& place : placements) {
    if (place.rect && place.rect->WantedSize() != place.wantedSize) place.rect->SetSize(place.wantedSize);
  }
  for (const Look& look : looks) {
    if (!look.graphic) continue;
    if (look.graphic->color != look.color) look.graphic->color = look.color;
    look.graphic->takesPointer = look.takesPointer;
    if (!look.image) continue;
    if (look.image->sprite() != look.sprite) look.image->SetSprite(look.sprite);
    look.image->fill = look.fill;
    look.image->fillAmount = look.fillAmount;
    look.image->keepAspect = look.keepAspect;
  }
}

// Windows that were shown have moved to the top. In the saved order, each node's older siblings are in place before it;
// where a node has the children that it had, they are in place already.
void SignedInClient::RestorePlaces() {
  std::vector<bool> inOrder(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) inOrder[i] = HasItsChildren(i);
  for (size_t i = 0; i < nodes.size(); ++i) {
    Node& node = *nodes[i];
    const Placement& place = placements[i];
    const bool placed = parents[i] != unsaved && inOrder[parents[i]];
    if (!placed && node.rawParent() && node.SiblingIndex() != place.siblingIndex) {
      node.SetSiblingIndex(place.siblingIndex);
    }
    if (node.localPosition() != place.position) node.SetLocalPosition(place.position);
    if (node.localRotation() != place.rotation) node.SetLocalRotation(place.rotation);
    if (node.localScale() != place.scale) node.SetLocalScale(place.scale);
  }
}

// Each component's authored fields, as a template or the code that made the lobby left them. A component that is to be
// on or off is told so, since it then joins or leaves its node's work.
void SignedInClient::RestoreFields() {
  for (const Authored& kept : authored) {
    if (!kept.component) continue;
    Component& component = *kept.component;
    if (component.IsEnabled() != kept.spare->IsEnabled()) component.SetEnabled(kept.spare->IsEnabled());
    kept.schema->Copy(dynamic_cast<void*>(&component), dynamic_cast<const void*>(kept.spare.get()), Twins());
    // A sound that an input set going would hold its voice, and the next input's sounds would take another.
    if (auto* const source = dynamic_cast<AudioSource*>(&component); source && !source->loop && source->IsPlaying()) {
      source->Stop();
    }
  }
}

bool SignedInClient::HasItsChildren(size_t index) const {
  const auto now = nodes[index]->rawChildren();
  const size_t first = firstChild[index];
  if (now.size() != firstChild[index + 1] - first) return false;
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i].get() != children[first + i]) return false;
  }
  return true;
}

size_t SignedInClient::IndexOf(const Node& node) const {
  const auto found = std::ranges::lower_bound(sorted, &node, {}, &std::pair<const Node*, size_t>::first);
  return found != sorted.end() && found->first == &node ? found->second : unsaved;
}

// The heroes on the stands and the marks on the menu buttons are built anew from the records whenever a sign-in or an
// answer changes what they show. They are not saved with the rest of the lobby, but built again.
bool SignedInClient::IsOnShow(const Node& node) {
  const std::vector<Ref<Node>>& standing = MainScene::instance->tempHero3DMeshs;
  for (const Node* part = &node; part; part = part->rawParent()) {
    if (IsMark(*part)) return true;
    if (std::ranges::find(standing, part) != standing.end()) return true;
  }
  return false;
}

// Every button has the marks that it had: those that an input added go, and those that it took away come again.
void SignedInClient::RestoreMarks() {
  std::vector<Ref<Node>> added;
  World::Root().Walk(Among::All, [&](Node& node) {
    if (!IsMark(node) || node.IsSelfDoomed() || !node.rawParent()) return;
    const std::pair<Ref<Node>, std::string> mark(node.rawParent(), node.name);
    if (std::ranges::find(marks, mark) == marks.end()) added.emplace_back(&node);
  });
  for (const Ref<Node>& mark : added) mark->Destroy();
  const MainSceneUI& hud = *MainSceneUI::instance;
  for (const auto& [button, name] : marks) {
    if (!button) continue;
    if (name == "NewIcon") {
      hud.ShowNewIcon(*button, true);
    } else {
      hud.ShowToDoIcon(*button, true);
    }
  }
}

// False when the heroes are not back on their stands in time.
bool SignedInClient::RestoreShow() {
  RestoreMarks();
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

std::vector<std::string> SignedInClient::Digest() const {
  std::vector<std::string> lines;
  const ServerMessage::Driver& driver = *ServerMessage::instance;
  const PlayerRecords& records = driver;
#define DIGEST_RECORD(field) lines.push_back(fmt::format("records.{} {}", #field, DigestOf(records.field)))
  DIGEST_RECORD(clientInfo);
  DIGEST_RECORD(arenaInfo);
  DIGEST_RECORD(eliteArenaInfo);
  DIGEST_RECORD(guildUserInfo);
  DIGEST_RECORD(vipInfo);
  DIGEST_RECORD(defenderInfo);
  DIGEST_RECORD(guildInfo);
  DIGEST_RECORD(guildWarInfo);
  DIGEST_RECORD(heroInfoMap);
  DIGEST_RECORD(itemInfoMap);
  DIGEST_RECORD(runeInfoMap);
  DIGEST_RECORD(awakePieceInfoMap);
  DIGEST_RECORD(mailInfoMap);
  DIGEST_RECORD(dayQuestMap);
  DIGEST_RECORD(achievementMap);
  DIGEST_RECORD(seasonCardInfoMap);
  DIGEST_RECORD(stageInfoMap);
  DIGEST_RECORD(mineInfoMap);
  DIGEST_RECORD(bossRaidMap);
  DIGEST_RECORD(defendingChampionMap);
  DIGEST_RECORD(enableContentMap);
  DIGEST_RECORD(opendBossRaidID);
  DIGEST_RECORD(mineralList);
  DIGEST_RECORD(arenaUserInfo);
  DIGEST_RECORD(eliteArenaUserInfo);
  DIGEST_RECORD(vsHeroInfoMap);
  DIGEST_RECORD(vsUserItemInfoMap);
  DIGEST_RECORD(vsUserAwakeInfoMap);
  DIGEST_RECORD(vsUserRuneInfoMap);
  DIGEST_RECORD(vsUserNameMap);
#undef DIGEST_RECORD
  SessionFields::Describe(driver, lines, "session");
  MethodFields::Describe(*GlobalMethod::instance, lines, "method");
  ContextFields::Describe(*GlobalPropertie::instance, lines, "context");

  for (const SocketClient* connection : ServerMessage::instance->connections->Existing()) {
    const auto protocols = [](const auto& list) {
      std::string text;
      for (const auto& packet : list) {
        if constexpr (requires { packet.SendMsgPacket; }) {
          text += fmt::format("{},", static_cast<uint32_t>(packet.SendMsgPacket->cmdCommand));
        } else {
          text += fmt::format("{}:{},", static_cast<uint32_t>(packet.ResultProtocol), packet.PacketUniqueID);
        }
      }
      return text;
    };
    lines.push_back(fmt::format("connection {} up {} connecting {} signed in {} queued [{}] awaited [{}] parked [{}]",
                                static_cast<int>(connection->socketDestinatiion), connection->IsConnected(),
                                connection->isConnecting, connection->IsLogin, protocols(connection->SendPacketList),
                                protocols(connection->ResultPacketList), protocols(connection->ResendPacketList)));
  }
  lines.push_back(fmt::format("network busy {}", ServerMessage::IsBusy()));
  for (const Component* host : World::Use<Scheduler>().RunningHosts()) {
    lines.push_back(host ? fmt::format("routine of {} on {}", Title(*host), host->node().name) : "routine");
  }
  lines.push_back("preferences " + Preferences::Export());
  Globals::Now().Describe(lines);
  std::apply([&lines](const auto&... window) { (window.Describe(lines), ...); }, WindowFields());
  lines.push_back(fmt::format("scene {} time scale {}", World::SceneName(), Time::Scale()));

  // The heroes on the stands and the figures of the backdrop go on with their idling, which is no state of the lobby:
  // only who stands there counts.
  World::Root().Walk(Among::All, [&](Node& node) {
    std::string path = node.name;
    bool moving = IsOnShow(node);
    for (const Node* part = &node; part; part = part->rawParent()) {
      if (part != &node) path.insert(0, fmt::format("{}/", part->name));
      moving = moving || part->Get<Animator>();
    }
    if (moving) return lines.push_back(fmt::format("node {} {} moving", path, node.IsSelfShown()));
    const Vec3 at = node.localPosition(), scale = node.localScale();
    const Quat turn = node.localRotation();
    std::string line =
        fmt::format("node {} {} at {},{},{} turned {},{},{},{} scaled {},{},{}", path, node.IsSelfShown(), at.x, at.y,
                    at.z, turn.x, turn.y, turn.z, turn.w, scale.x, scale.y, scale.z);
    for (const auto& component : node.rawComponents()) {
      line += " " + Title(*component);
      const ComponentType* type = ComponentType::Of(*component);
      if (!type) continue;
      const void* object = dynamic_cast<const void*>(component.get());
      for (const Schema::Field& field : type->schema.fields) {
        if (std::string text = FieldText(field, object); !text.empty()) line += fmt::format(" {}={}", field.name, text);
      }
    }
    if (const Ref<Label> label = node.Get<Label>()) line += " text " + label->text();
    if (const Ref<Graphic> graphic = node.Get<Graphic>()) {
      line +=
          fmt::format(" colour {},{},{},{}", graphic->color.r, graphic->color.g, graphic->color.b, graphic->color.a);
    }
    if (const Ref<Image> image = node.Get<Image>()) {
      line += fmt::format(" sprite {} filled {}", image->sprite().name, image->fillAmount);
    }
    if (const Ref<Rect> rect = node.Get<Rect>()) {
      line += fmt::format(" anchored at {},{} size {},{}", rect->anchoredPosition().x, rect->anchoredPosition().y,
                          rect->size().x, rect->size().y);
    }
    lines.push_back(std::move(line));
  });
  for (std::string& line : lines) line = ReplaceAll(line, "\n", "\\n");  // a line a part
  return lines;
}
