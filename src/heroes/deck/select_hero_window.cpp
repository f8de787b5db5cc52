// The deck screen's opening, its deck and its start button. The hero list is in hero_list.cpp.
#include "heroes/deck/select_hero_window.hpp"

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/label.hpp"
#include "heroes/deck/select_hero_item.hpp"
#include "lobby/scene/main_scene.hpp"
#include "net/pushes.hpp"
#include "net/requests/arena.hpp"
#include "net/requests/guild_war.hpp"
#include "net/requests/heroes.hpp"
#include "net/requests/modes.hpp"
#include "net/requests/stages.hpp"
#include "net/server_message.hpp"
#include "ui/colors.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/looks.hpp"

using Definition::Mode;

namespace {

// Which of the player's decks a mode edits.
enum class Deck { None, Stage, ArenaAttack, ArenaDefence, EliteArenaDefence };

// Several modes share one deck: a team picked for a raid is also the one shown for stages, mines
// and guild wars. A mode that is not listed has no saved deck and starts out empty.
Deck DeckOf(Mode mode) {
  switch (mode) {
    case Mode::Stage:
    case Mode::Raid:
    case Mode::DefendingChanmpion:
    case Mode::Defender:
    case Mode::Mine:
    case Mode::Survival:
    case Mode::GuildWar: return Deck::Stage;
    case Mode::Arena:
    case Mode::EliteArena: return Deck::ArenaAttack;
    case Mode::ArenaDefenceDeck: return Deck::ArenaDefence;
    case Mode::EliteArenaDefenceDeck: return Deck::EliteArenaDefence;
    default: return Deck::None;
  }
}

}  // namespace

SelectHeroWindow::SelectHeroWindow()
    : itemListTrRectTr(this, "ItemList/ItemListView/ItemListTr"),
      entryConditionText(this, "ItemList/EntryConditionBg/EntryConditionText"),
      startButtonText(this, "BtnStart/Text") {}

Ref<SelectHeroWindow> SelectHeroWindow::instance() {
  // The result of `Instantiate` is not kept, because the new window enters itself in `_instance`
  // through `OnAttach` and `SetInstance`.
  if (!_instance) Instantiate(AssetBundleLoader::LoadPrefab("SelectHeroWindow"));
  return _instance;
}

void SelectHeroWindow::OnAttach() {
  SetInstance();
  using enum Definition::Protocol;
  // `MessageStart` turns the start button off before it asks to enter. This callback turns it on
  // again, provided that a hero is still assigned.
  ServerMessage::GiveBackUnanswered(
      *this,
      {RESULT_ENTER_STAGE, RESULT_ENTER_BOSS_RAID, RESULT_ENTER_MINE, RESULT_ENTER_SURVIVAL, RESULT_ENTER_GUILD_WAR},
      [this] { CheckDeck(); }, ServerMessage::AfterLoss::AskAgain);
  Listen(GlobalMethod::dayTurned, &SelectHeroWindow::FollowDay);
  for (int slot = 0; slot < CountOf(heroDeckPos); ++slot) {
    // Slots count from 0 in the code and from 1 in the node names, so slot 0 is DeckPos1.
    heroDeckPos[slot] = node().Find(Format("Deck/DeckPos{0}", slot + 1));
  }
}

void SelectHeroWindow::OnShow() {
  PopupWindow::OnShow();
  GlobalMethod::SetColor(*tabAll, Colors::white);
  for (Node* tab : {&*tabWarrior, &*tabArcher, &*tabWizard}) GlobalMethod::SetColor(*tab, DataType::colorBlack70);
}

void SelectHeroWindow::OnHide() {
  PopupWindow::OnHide();
  // `assignedHeroUIDs` keeps its content here, and is cleared when `InitDecks` next runs.
  DestroyItemList();
  DestroyDeck();
}

void SelectHeroWindow::Init(Mode mode, int id, Definition::EntryCondition condition) {
  node().Show();
  // These fields are set before the deck is built: `TakesOneHero` reads the mode, and
  // `ApplyEntryConditionHeros` is handed no condition by its callers.
  selectMode = mode;
  stageID = id;
  entryCondition = condition;

  const bool leadsToBattle = DeckOf(mode) == Deck::Stage || DeckOf(mode) == Deck::None;
  startButtonText->SetText(Localization(leadsToBattle ? "Basic/Start" : "Basic/Save"));
  SetEntryCondition(condition);
  // The deck comes before the list, since a list card looks in `heroDeckMap` to see whether it is
  // ticked.
  InitDecks(mode);
  MessageTabAll();
  CheckDeck();
}

// Yesterday's weekday dungeon is closed to entry: the screen turns to today's, with its entry condition, and keeps
// the heroes picked that may still go.
void SelectHeroWindow::FollowDay() {
  if (!node().IsShown() || selectMode != Mode::Stage) return;
  const StageAttribute& today = ServerMessage::TodaysStage(stageID);
  if (today.id == stageID) return;
  stageID = today.id;
  entryCondition = today.entryCondition;
  SetEntryCondition(entryCondition);

  // The filter returns a list of its own, so `assignedHeroUIDs` can be cleared and refilled from
  // it below. If 8 may no longer go, {7, 8, 9} becomes {7, 9}, and 9 moves up from slot 2 to slot
  // 1. When all may stay, the deck's nodes are left as they are.
  const HeroUIDs picked = ApplyEntryConditionHeros(assignedHeroUIDs);
  if (picked != assignedHeroUIDs) {
    DestroyDeck();
    assignedHeroUIDs.clear();
    for (const int64_t uid : picked) {
      assignedHeroUIDs.push_back(uid);
      CreatHeroDeck(uid);
    }
    isChangedDeck = true;
  }
  RefreshItemList(selectedClassType);
  CheckDeck();
}

bool SelectHeroWindow::TakesOneHero() const { return selectMode == Mode::Survival || selectMode == Mode::Defender; }

SelectHeroWindow::HeroUIDs SelectHeroWindow::SavedDeckOf(Mode mode) const {
  const PlayerState& player = *ServerMessage::instance;
  switch (DeckOf(mode)) {
    // The stage deck is filtered by the entry condition, while the arena decks below are taken as
    // they were saved.
    case Deck::Stage: return ApplyEntryConditionHeros(player.stageHeroUIDs);
    case Deck::ArenaAttack: return player.clientInfo.deployHeroUIDs;
    case Deck::ArenaDefence: return player.arenaInfo.UidDeployHeros;
    case Deck::EliteArenaDefence: return player.eliteArenaInfo.UidDeployHeros;
    case Deck::None: break;
  }
  return {};
}

void SelectHeroWindow::InitDecks(Mode mode) {
  const PlayerState& player = *ServerMessage::instance;
  const int slotCount = TakesOneHero() ? 1 : CountOf(heroDeckPos);
  // Runs over all slots, not just the used ones, because the window is reused and a one-hero mode
  // may have hidden the others.
  for (int slot = 0; slot < CountOf(heroDeckPos); ++slot) heroDeckPos[slot]->SetShown(slot < slotCount);

  DestroyDeck();
  assignedHeroUIDs.clear();
  for (const int64_t uid : SavedDeckOf(mode)) {
    // Skips a uid for which the player has no hero, such as the 0 of an empty place, a repeated
    // uid, and whatever exceeds the slots. A saved {5, 0, 5, 8} gives 5 in slot 0 and 8 in slot 1.
    // A repeat would have to share one key in `heroDeckMap`, and the count of that map is what
    // picks the next slot.
    if (!player.heroInfoMap.contains(uid) || heroDeckMap.contains(uid) || CountOf(heroDeckMap) == slotCount) continue;
    assignedHeroUIDs.push_back(uid);
    CreatHeroDeck(uid);
  }
  // A one-hero run picks from the stage deck, and leaves it as it was.
  isChangedDeck = !TakesOneHero() && std::ranges::any_of(player.stageHeroUIDs, [this](int64_t uid) {
    // A saved hero that did not make it into the slots, for instance because of the entry
    // condition, marks the deck as changed before the player touches it. Zeros are empty places
    // and do not count.
    return uid != 0 && !heroDeckMap.contains(uid);
  });
}

void SelectHeroWindow::CheckDeck() { GlobalMethod::EnableButton(*startButton, !assignedHeroUIDs.empty(), true); }

// Tests neither for a full deck nor for a hero already in it. `SelectHeroItem::ListModeSelect`
// does both before it gets here.
void SelectHeroWindow::AddDeck(int64_t heroUID) {
  assignedHeroUIDs.push_back(heroUID);
  CreatHeroDeck(heroUID);
  isChangedDeck = true;
  CheckDeck();
}

void SelectHeroWindow::CreatHeroDeck(int64_t deployHeroUID) {
  const MsgStruct::HeroInfo hero = ServerMessage::HeroInfoMap(deployHeroUID);
  // The slots in use run from 0 without gaps, so the number of entries is also the first free
  // slot. With two heroes in slots 0 and 1 the next one goes to slot 2. `RemoveDeck` keeps this
  // true by moving the later entries up, and a full deck makes `at` throw.
  const int slot = CountOf(heroDeckMap);
  const Ref<Node> box = itemBox->Copy(heroDeckPos.at(slot));
  box->name = Format("DeckList{0}", deployHeroUID);

  const Ref<SelectHeroItem> entry = box->Get<SelectHeroItem>();
  // The last argument has no effect on a deck entry, as `Refresh` returns before it looks at it.
  entry->Init(SelectHeroItem::Mode::deck, GlobalData::instance->MonsterAttributeMap(hero.iD), hero, true);
  entry->slotNumber = slot;
  box->Get<Rect>()->SetAnchoredPosition(Vec2(0));
  heroDeckMap[deployHeroUID] = entry;
}

void SelectHeroWindow::RemoveDeck(int64_t heroUID) {
  if (!heroDeckMap.contains(heroUID)) return;
  SelectHeroItem& leaving = *heroDeckMap[heroUID];
  // Called before the list is refreshed, so the card heads for the place that its hero has in the
  // list now. Its node lives on until the fade ends, which is why `leaving` can still be read
  // after the map entry is gone.
  leaving.RemoveDeck();
  std::erase(assignedHeroUIDs, heroUID);
  heroDeckMap.erase(heroUID);
  // The uid must have left `heroDeckMap` by now, or the hero's list card would be drawn as still
  // selected.
  RefreshItemList(selectedClassType);

  for (const auto& [uid, entry] : heroDeckMap) {
    // With slots 0 to 3 filled and slot 1 leaving, the entries in 2 and 3 move to 1 and 2, while
    // the one in 0 stays.
    if (entry->slotNumber > leaving.slotNumber) entry->MoveSlot();
  }
  isChangedDeck = true;
  CheckDeck();
}

void SelectHeroWindow::RemoveAllDeck() {
  for (const auto& [uid, entry] : heroDeckMap) entry->RemoveDeck();
  assignedHeroUIDs.clear();
  heroDeckMap.clear();
  // Greyed cards stay greyed. The others find `heroDeckMap` empty and lose their tick, so the map
  // has to be cleared first.
  for (const auto& [uid, entry] : itemListMap) entry->Refresh(entry->boxState != SelectHeroItem::BoxState::Limit);
  isChangedDeck = true;
  CheckDeck();
}

void SelectHeroWindow::DestroyDeck() {
  // Also those that are still on their way back to the list.
  for (const Ref<Node>& slot : heroDeckPos) {
    for (const auto& entry : slot->GetAllBelow<SelectHeroItem>(Among::All)) entry->node().Destroy();
  }
  // `assignedHeroUIDs` is left to the caller: `InitDecks` and `FollowDay` clear it themselves
  // before they refill it.
  heroDeckMap.clear();
}

void SelectHeroWindow::MessageStart() {
  if (assignedHeroUIDs.empty()) return ConfirmBox::Notify(Localization("ConfirmBox/최소영웅포함_문장"));
  // Keeps a second press from sending the request twice while the first is under way.
  GlobalMethod::EnableButton(*startButton, false, true);

  switch (DeckOf(selectMode)) {
    case Deck::Stage: return StartBattle();
    // Nothing is entered from here. Closing the window is what saves the attack deck.
    case Deck::ArenaAttack: return MessageClose();
    case Deck::ArenaDefence: return SaveArenaDefenceDeck(assignedHeroUIDs);
    case Deck::EliteArenaDefence: return SaveEliteArenaDefenceDeck(assignedHeroUIDs);
    case Deck::None: return;
  }
}

// The windows of the other modes have tested their stamina already.
bool SelectHeroWindow::HasStamina() const {
  const GlobalData& data = *GlobalData::instance;
  if (selectMode == Mode::Stage) return GlobalMethod::StaminaCheck(data.StageAttributeMap(stageID).useStamina);
  if (selectMode == Mode::Raid) return GlobalMethod::StaminaCheck(data.RaidAttributeMap(stageID).needStamina);
  return true;
}

void SelectHeroWindow::StartBattle() const {
  if (selectMode == Mode::DefendingChanmpion || selectMode == Mode::Defender || !HasStamina()) return;
  // Sent before the request to enter, so that the deck is on its way first. It does nothing when
  // the deck is unchanged or the mode takes one hero.
  SaveDeck(assignedHeroUIDs);
  switch (selectMode) {
    case Mode::Stage: return ServerMessage::RequestEnterStage(stageID);
    case Mode::Raid: return ServerMessage::RequestEnterBossRaid(stageID);
    case Mode::Mine: return ServerMessage::RequestEnterMine(stageID);
    // Survival sends its hero along instead, since its pick is not saved as the stage deck.
    case Mode::Survival: return ServerMessage::RequestEnterSurvival(assignedHeroUIDs.front());
    case Mode::GuildWar: return ServerMessage::RequestGuildWarEnter(stageID);
    default: return;
  }
}

void SelectHeroWindow::SaveDeck(const HeroUIDs& heroUIDs) const {
  if (!isChangedDeck || TakesOneHero()) return;
  HeroUIDs deck = heroUIDs;
  // Fills the empty places with 0: in a deck of four places, {5, 8} is stored and sent as {5, 8,
  // 0, 0}.
  deck.resize(Definition::MAX_HERO_DEPLOY_COUNT);
  // The player's own record is changed at once, without waiting for an answer, because
  // `MessageClose` reads it right after this call.
  ServerMessage::instance->stageHeroUIDs = deck;
  ServerMessage::RequestSaveDeck(deck);
}

void SelectHeroWindow::SaveArenaDefenceDeck(const HeroUIDs& arenaDefenceDeck) {
  ServerMessage::RequestChangeArenaDeck(arenaDefenceDeck);
  // Closing does not save a second time, as `MessageClose` saves just the stage and arena attack
  // decks.
  MessageClose();
}

void SelectHeroWindow::SaveEliteArenaDefenceDeck(const HeroUIDs& arenaDefenceDeck) {
  ServerMessage::RequestChangeEliteArenaDeck(arenaDefenceDeck);
  MessageClose();
}

void SelectHeroWindow::MessageClose() {
  const Deck deck = DeckOf(selectMode);
  // Leaving without starting a battle still saves a changed stage deck. An emptied deck is not
  // saved, so the one stored before stays in force.
  if (isChangedDeck && !TakesOneHero() && !assignedHeroUIDs.empty() &&
      (deck == Deck::Stage || deck == Deck::ArenaAttack)) {
    SaveDeck(assignedHeroUIDs);
    // The two are one deck, so the lobby's stands show either.
    MainScene::instance->LoadHero(ServerMessage::instance->stageHeroUIDs);
    // Raised after `SaveDeck` has written `stageHeroUIDs`, so that a listener reading it finds the
    // new deck.
    if (deck == Deck::ArenaAttack) arenaDeckSaved.Raise();
  }
  PopupWindow::MessageClose();
}
