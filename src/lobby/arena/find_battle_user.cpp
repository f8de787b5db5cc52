/*
 * Presents the match after the server admits the player, then loads the battle behind the same
 * screen. An entry answer starts the InitArena routine, which copies the opponent into the player
 * state, shows both sides and waits for isStart, which the start button sets. The hero models load
 * in a routine of their own, so a deck change can restart them without disturbing the
 * presentation. The screen is a single object kept across scenes, so its state has to be reset for
 * each match.
 */
#include "lobby/arena/find_battle_user.hpp"

#include "base/numbers.hpp"
#include "battle/stage/buttons/btn_hero.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/loading_window.hpp"
#include "content/sound/sound_manager.hpp"
#include "content/tables/global_data.hpp"
#include "heroes/deck/select_hero_window.hpp"
#include "heroes/models/menu_model.hpp"
#include "lobby/arena/arena_info_window.hpp"
#include "lobby/arena/elite_arena_info_window.hpp"
#include "lobby/arena/ladder.hpp"
#include "net/requests/arena.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/objects.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/looks.hpp"
#include "ui/windows/window_stack.hpp"

using namespace Definition;
using namespace MsgStruct;

Ref<FindBattleUser> FindBattleUser::instance() {
  if (!_instance) {
    // SetInstance fills _instance before the return below reads it.
    GlobalMethod::ABInstantiate(AssetBundleLoader::LoadPrefab("FindBattleUser"))->Get<FindBattleUser>()->SetInstance();
  }
  return _instance;
}

void FindBattleUser::SetInstance() {
  _instance = this;
  node().Hide();
  node().KeepAcrossScenes();
}

// A deck saved from the deck screen redraws the models here.
void FindBattleUser::OnAttach() { Listen(SelectHeroWindow::arenaDeckSaved, &FindBattleUser::Refresh); }

void FindBattleUser::ResultArenaBattleStart(const RESULT_ENTER_ARENA& answer) { Open(Mode::Arena, answer.isSuccess); }

void FindBattleUser::ResultEliteArenaBattleStart(const RESULT_ENTER_ELITE_ARENA& answer) {
  Open(Mode::EliteArena, answer.isSuccess);
}

void FindBattleUser::Open(Mode ladderMode, bool isAdmitted) {
  // A refused entry ends with the notice and leaves the screen and its routine as they were.
  if (!isAdmitted) return ConfirmBox::Notify(Localization("ConfirmBox/아레나정산중입장불가"));
  node().Show();
  Restart(presentation, InitArena(ladderMode));
}

Routine FindBattleUser::InitArena(Mode ladderMode) {
  // TakeOpponent, ShowPlayers and MessageChangeHero all choose the ladder by this field, so it is
  // set first.
  mode = ladderMode;
  // The last match left this true, which would let the wait below pass at once.
  isStart = false;
  // Refresh loads models only while the UI is shown, so this has to come before it.
  uI->Show();
  HoldBackKey();
  GlobalMethod::EnableButton(*btnStart, true, true);
  SoundManager::PlayUISound(SoundManager::UI::FindVsUser);
  // The opponent must be in the player state before Refresh, whose routine reads the rival's
  // heroes from there.
  ShowPlayers(TakeOpponent());
  Refresh();

  co_await Until([this] { return isStart; });
  co_await SceneLoadNHideUICo(mode, 0);
}

// The battle and its end request read the opponent from the player state.
ArenaUserInfo FindBattleUser::TakeOpponent() const {
  PlayerState& player = *ServerMessage::instance;
  const bool isElite = mode == Mode::EliteArena;
  if (isElite) {
    player.eliteArenaUserInfo = EliteArenaInfoWindow::instance->eliteArenaUserInfo;
  } else {
    player.arenaUserInfo = ArenaInfoWindow::instance->arenaUserInfo;
  }

  // The elite record is converted to the arena's form, so the copying below and ShowPlayers serve
  // both ladders.
  const ArenaUserInfo opponent = isElite ? ArenaUserInfo(player.eliteArenaUserInfo) : player.arenaUserInfo;
  player.vsHeroInfoMap = opponent.heroInfoMap;
  player.vsUserItemInfoMap = opponent.itemInfoMap;
  player.vsUserAwakeInfoMap = opponent.awakeInfoMap;
  player.vsUserRuneInfoMap = opponent.runeInfoMap;
  return opponent;
}

void FindBattleUser::ShowPlayers(const ArenaUserInfo& opponent) {
  myNickName->SetText(ServerMessage::instance->clientInfo.nickName);
  myScore->SetText(Format("score: {0}", StandingIn(mode).SeasonScore));
  vsUserNickName->SetText(opponent.nickName);
  vsUserScore->SetText(Format("score: {0}", opponent.arenaInfo.SeasonScore));
}

Routine FindBattleUser::SceneLoadNHideUICo(Mode battleMode, int mapID) {
  GlobalPropertie::instance->LoadScene(battleMode, LobbyMenu::None, mapID);
  // The wait ends as soon as the loading window is not shown, so it relies on LoadScene having put
  // it up already.
  co_await Until([] { return !LoadingWindow::instance->node().IsShown(); });
  co_await Seconds(1);

  // Loading stops before the models are destroyed, or the routine could place another one on a
  // stand already cleared.
  Load3DMeshCo_.Stop();
  DestoryHeroMeshs();
  uI->Hide();
  // This takes away the entry that HoldBackKey keeps renewing, which gives the back key back to
  // the battle.
  GlobalMethod::RemoveUiCloseStack(*uI);
  for (const Ref<BtnHero>& button : BtnHero::All()) button->IsShowUI(true);
}

// The entry is spent, and the screen offers no way back: the back key closes only what stands over it, such as the
// deck screen, and never the windows hidden behind it.
void FindBattleUser::HoldBackKey() {
  // Running the callback registers it again, so an entry is in place for the next press. It holds
  // a Ref and does nothing once that is empty.
  GlobalMethod::RegisterMoveBack(*uI, [self = Ref<FindBattleUser>(this)] {
    if (self) self->HoldBackKey();
  });
}

void FindBattleUser::MessageStart() {
  // InitArena is waiting for this flag and goes on to load the battle.
  isStart = true;
  GlobalMethod::EnableButton(*btnStart, false, true);
}

void FindBattleUser::MessageChangeHero() {
  // Once the start is pressed the deck can't be changed from here any more.
  if (!isStart) SelectHeroWindow::instance()->Init(mode, 0, EntryCondition::None);
}

// Indices count from 0 and node names from 1. With three stands a side, index 3 is SpawnPoint4,
// the opponent's first.
Node& FindBattleUser::Stand(int index) const { return *uI->Find(Format("SpawnPoint/SpawnPoint{0}", index + 1)); }

void FindBattleUser::Refresh() {
  DestoryHeroMeshs();
  // A deck can be saved while this screen is hidden, and then no models are loaded.
  if (uI->IsShown()) Load3DMesh();
}

void FindBattleUser::DestoryHeroMeshs() {
  for (int index = 0; index < CountOf(heroMeshs); ++index) {
    // The slot is emptied as the model is taken out, so a second call finds nothing left to
    // destroy.
    if (const Ref<Node> model = std::exchange(heroMeshs[index], {})) model->Destroy();
    Stand(index).Find<Label>("NickName")->SetText("");
    Stand(index).Find<Image>("RuneTypeIcon")->SetEnabled(false);
    Stand(index).Find<Image>("NameBand")->SetEnabled(false);  // an empty stand shows no name plate
  }
}

Routine FindBattleUser::Load3DMeshCo() {
  std::vector<HeroInfo> deck;
  for (const int64_t uid : ServerMessage::instance->clientInfo.deployHeroUIDs) {
    // A uid of 0 is an empty slot. It is skipped and the later heroes move up, so 5, 0, 8 fill the
    // first two stands.
    if (uid != 0) deck.push_back(ServerMessage::HeroInfoMap(uid));
  }
  co_await LoadSideCo(deck, 0);
  co_await LoadSideCo(ValuesOf(ServerMessage::instance->vsHeroInfoMap), standsPerSide);
}

// The heroes are taken by value, so the routine owns them while it is suspended, even if the
// player state changes meanwhile.
Routine FindBattleUser::LoadSideCo(std::vector<HeroInfo> heroes, int firstStand) {
  // The limit keeps a longer list from running into the other side's stands or past the end of
  // heroMeshs.
  for (int slot = 0; slot < std::min(CountOf(heroes), standsPerSide); ++slot) {
    const HeroInfo& hero = heroes[slot];
    const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(hero.iD);
    // The prefab has to be ready before the mesh is created from it, and the routine may pause
    // here for each hero.
    co_await AssetBundleLoader::InitializePrefab(row.prefabName);

    Node& stand = Stand(firstStand + slot);
    GlobalMethod::LoadHeroMeshInMenu(heroMeshs[firstStand + slot], row, stand.Find("Model"), "MyTeam", hero.uID,
                                     "FindBattleUser", 0);
    stand.Find<Label>("NickName")->SetText(Format("Lv {0}\n{1}", hero.lv, Localization("Hero/" + row.name)));
    Image& element = *stand.Find<Image>("RuneTypeIcon");
    element.SetSprite(GlobalMethod::GetRuneTypeIcon(row.runeType));
    element.SetEnabled(true);
    stand.Find<Image>("NameBand")->SetEnabled(true);
  }
}
