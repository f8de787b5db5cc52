// The roster: the player's heroes, then those still to be obtained. It is also where experience items are used.
#pragma once

#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/definition/heroes.hpp"
#include "wire/definition/protocol.hpp"
#include "wire/records/heroes.hpp"

class HeroListItem;
struct MonsterAttribute;

class HeroWindow : public LobbyWindow {
 public:
  enum class Mode { View, UseExpItem };
  // An owned hero's uid and level, or another hero's id and soul stones.
  struct HeroBox {
    int64_t uid;
    int priority;
  };

  VYR_COMPONENT(HeroWindow, LobbyWindow, levelUpTextEffect, addExpEffect, MessageTabAll, MessageTabWarrior,
                MessageTabArcher, MessageTabWizard);
  static inline Ref<HeroWindow> instance;

  void SetInstance();
  void InitViewHero() { Open(Mode::View); }
  void InitUseExpItem(const MsgStruct::ItemInfo& expItemInfo);
  void RefreshHeroItemList();

  void MessageTabAll() { ActiveTab(*tabAll, Definition::ClassType::None); }
  void MessageTabWarrior() { ActiveTab(*tabWarrior, Definition::ClassType::Warrior); }
  void MessageTabArcher() { ActiveTab(*tabArcher, Definition::ClassType::Archer); }
  void MessageTabWizard() { ActiveTab(*tabWizard, Definition::ClassType::Wizard); }

  // One at a time: a tap before the last one's answer is ignored.
  void RequestUseExpItem(HeroListItem& heroListItem);

  Mode mode = Mode::View;
  bool isEquipableItem = false;

 private:
  void OnAttach() override;

  void Open(Mode newMode);
  void ActiveTab(Node& tab, Definition::ClassType type);
  void DestroyItemList();
  static void DivideHero(std::vector<HeroBox>& ownHeroList, std::vector<HeroBox>& notOwnHeroList);
  void DuplicateOwnHero(std::vector<HeroBox> ownHeroList);
  void DuplicateText(std::string messageString);
  void DuplicateNotOwnHero(std::vector<HeroBox> notOwnHeroList);
  bool IsOnTab(const MonsterAttribute& row) const;
  HeroListItem& AddCard(const MonsterAttribute& row);

  void ResultUseExpItem(const MsgStruct::HeroInfo& heroInfo, bool isLeveUp, int addExp);
  void RestoreRefusedExpItem(Definition::Protocol answer);
  void ShowExpItem();

  Template levelUpTextEffect;
  Template addExpEffect;
  RowList<HeroListItem> itemList{this, "UI/List/ItemListTr/HeroItemBox"};
  RowList<> textBox{this, "UI/List/ItemListTr/TextBox"};
  RowList<> blankBox{this, "UI/List/ItemListTr/BlankBox"};
  Child<> tabAll{this, "UI/TabAll"};
  Child<> tabWarrior{this, "UI/TabWarrior"};
  Child<> tabArcher{this, "UI/TabArcher"};
  Child<> tabWizard{this, "UI/TabWizard"};
  Child<> itemListBg{this, "UI/List"};
  Child<> expItemStock{this, "UI/ExpItemStock"};
  Ref<Node> activeTab;
  Definition::ClassType selectClassType = Definition::ClassType::None;  // none lists every class

  int64_t expItemUID = 0;
  int64_t awaitedExpItemUID = 0;  // one of these is deducted ahead of its answer
  Ref<HeroListItem> expItemTargetheroListItem;
};
