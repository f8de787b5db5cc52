// The deck screen, through which battles are entered and the arena decks are edited.
#pragma once

#include <array>

#include "base/ordered_map.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/definition/heroes.hpp"
#include "wire/definition/modes.hpp"

class Label;
class Rect;
class SelectHeroItem;
struct MonsterAttribute;
struct StageAttribute;
namespace MsgStruct {
struct HeroInfo;
}

// The deck is held twice, as uids in `assignedHeroUIDs` for the requests and as cards in
// `heroDeckMap` for the screen. A change to the deck has to reach both, together with
// `isChangedDeck` and the start button. `AddDeck`, `RemoveDeck` and `RemoveAllDeck` do all of this
// in one call.
class SelectHeroWindow : public PopupWindow {
 public:
  using HeroUIDs = std::vector<int64_t>;
  VYR_COMPONENT(SelectHeroWindow, PopupWindow, SetInstance, MessageStart, MessageTabAll, MessageTabWarrior,
                MessageTabArcher, MessageTabWizard);

  // The attack deck of the arenas was changed: the matchmaking screen reloads its heroes.
  static inline Signal<> arenaDeckSaved;

  SelectHeroWindow();

  // Creates the window on first use.
  static Ref<SelectHeroWindow> instance();
  void SetInstance() { _instance = this; }

  // `id` names the mode's stage, raid, mine or tile.
  void Init(Definition::Mode mode, int id, Definition::EntryCondition condition);
  void MessageStart();
  void MessageClose() override;

  // The deck.
  void InitDecks(Definition::Mode mode);
  void CheckDeck();
  void AddDeck(int64_t heroUID);
  // Makes just the card and its map entry. The caller adds the uid to `assignedHeroUIDs`.
  void CreatHeroDeck(int64_t deployHeroUID);
  void RemoveDeck(int64_t heroUID);
  // Lets the cards fade back to the list, where `DestroyDeck` takes them away at once.
  void RemoveAllDeck();
  void DestroyDeck();
  void SaveDeck(const HeroUIDs& heroUIDs) const;
  void SaveArenaDefenceDeck(const HeroUIDs& arenaDefenceDeck);
  void SaveEliteArenaDefenceDeck(const HeroUIDs& arenaDefenceDeck);
  // In these modes one slot is shown, a new pick replaces the old one, and the stage deck is not
  // overwritten.
  bool TakesOneHero() const;

  // The list.
  void SetEntryCondition(Definition::EntryCondition condition);
  static bool IsValidEntryCondition(Definition::EntryCondition condition, const MonsterAttribute& monsterAttribute);
  static HeroUIDs UsedDefendingChampionHeros();
  HeroUIDs ApplyEntryConditionHeros(const HeroUIDs& heroUIDs) const;
  void RefreshItemList(Definition::ClassType selectClassType);
  void DestroyItemList();
  void ActiveTab(Node& tab, Definition::ClassType type);
  void MessageTabAll() { ActiveTab(*tabAll, Definition::ClassType::None); }
  void MessageTabWarrior() { ActiveTab(*tabWarrior, Definition::ClassType::Warrior); }
  void MessageTabArcher() { ActiveTab(*tabArcher, Definition::ClassType::Archer); }
  void MessageTabWizard() { ActiveTab(*tabWizard, Definition::ClassType::Wizard); }

  Definition::Mode selectMode = Definition::Mode::None;
  int stageID = 0;  // the id that `Init` was given, whatever the mode
  // Without it `SaveDeck` sends nothing. `InitDecks` sets it anew for each opening.
  bool isChangedDeck = false;
  HeroUIDs assignedHeroUIDs;  // in slot order, without empty places
  // Cards in the slots, by hero uid. A card that fades out is no longer in here, though its node
  // is still below its slot.
  OrderedMap<int64_t, Ref<SelectHeroItem>> heroDeckMap;
  // Cards of the list, by hero uid. A hero in the deck may be absent, and its card then flies back
  // to the list's own node.
  OrderedMap<int64_t, Ref<SelectHeroItem>> itemListMap;
  std::array<Ref<Node>, Definition::MAX_HERO_DEPLOY_COUNT> heroDeckPos;
  Child<Rect> itemListTrRectTr;

 private:
  void OnAttach() override;
  void OnShow() override;
  void OnHide() override;

  void FollowDay();
  HeroUIDs SavedDeckOf(Definition::Mode mode) const;
  // True for modes other than stage and raid, without a test.
  bool HasStamina() const;
  void StartBattle() const;
  bool MayJoin(const MsgStruct::HeroInfo& hero) const;
  void AddListEntry(const MsgStruct::HeroInfo& hero, bool isUseable);

  static inline Ref<SelectHeroWindow> _instance;

  // Given by `Init`, and replaced by `FollowDay` when the stage changes with the day.
  Definition::EntryCondition entryCondition{};
  // Handed to `RefreshItemList` after a change to the deck, so that the list is redrawn for the
  // same class.
  Definition::ClassType selectedClassType = Definition::ClassType::None;
  Ref<Node> activeTab;

  // The card that `CreatHeroDeck` copies into a slot, although it belongs to the list.
  Child<> itemBox{this, "ItemList/ItemListView/ItemListTr/ItemBox"};
  Child<> itemListBg{this, "ItemList/ItemListBg"};
  Child<> tabAll{this, "ItemList/TabAll"};
  Child<> tabWarrior{this, "ItemList/TabWarrior"};
  Child<> tabArcher{this, "ItemList/TabArcher"};
  Child<> tabWizard{this, "ItemList/TabWizard"};
  Child<> entryConditionBg{this, "ItemList/EntryConditionBg"};
  Child<> startButton{this, "BtnStart"};
  Child<Label> entryConditionText;
  Child<Label> startButtonText;
};
