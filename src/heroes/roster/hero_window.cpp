/*
 * Builds the roster as a grid of cards, owned heroes first, and spends experience items on the
 * card that is tapped. Open sets the mode and goes to the tab of all classes, and each change of
 * tab clears the rows and builds them again from the server's state and the hero table. An
 * experience item is deducted before its request goes out. awaitedExpItemUID remembers it until
 * the answer, which lets the deduction stand or puts the item back. A rebuild destroys the cards,
 * so the tapped one is held by a reference that can be empty when the answer comes.
 */
#include "heroes/roster/hero_window.hpp"

#include "base/stable_sort.hpp"
#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "heroes/holdings.hpp"
#include "heroes/inventory/faces.hpp"
#include "heroes/roster/hero_list_item.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/heroes.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/windows/lobby_menus.hpp"

namespace {

using namespace Definition;
using MsgStruct::HeroInfo;

// DuplicateText pads rows by this number, so it has to agree with the columns of the grid in the
// layout.
constexpr int cardsPerRow = 2;

// Highest first. Equal priorities keep the order in which DivideHero added them.
void SortByPriority(std::vector<HeroWindow::HeroBox>& boxes) {
  StableSort(boxes, std::greater(), &HeroWindow::HeroBox::priority);
}

}  // namespace

void HeroWindow::OnAttach() {
  SetInstance();
  DrawTabsIdle({tabAll, tabWarrior, tabArcher, tabWizard});
  Listen(Lobby::Opened(LobbyMenu::Hero), &HeroWindow::InitViewHero);
  Listen(ServerMessage::expItemUsed, &HeroWindow::ResultUseExpItem);
  Listen(ServerMessage::answerRefused, &HeroWindow::RestoreRefusedExpItem);
  Listen(ServerMessage::signedIn, [this] { awaitedExpItemUID = 0; });
  // InitViewHero shows the window, so without this test a change to the hero list would open a
  // closed roster.
  Listen(ServerMessage::heroListChanged, [this] {
    if (node().IsShown()) InitViewHero();
  });
}

void HeroWindow::SetInstance() {
  if (!instance) instance = this;
}

void HeroWindow::InitUseExpItem(const MsgStruct::ItemInfo& expItemInfo) {
  expItemUID = expItemInfo.uID;
  Open(Mode::UseExpItem);
}

// The mode comes first, because both ShowExpItem and the rebuild behind MessageTabAll read it.
void HeroWindow::Open(Mode newMode) {
  mode = newMode;
  node().Show();
  ShowExpItem();
  MessageTabAll();
}

// The class has to be stored before the refresh, since IsOnTab filters the new cards by it.
void HeroWindow::ActiveTab(Node& tab, ClassType type) {
  SwitchTab(tab, activeTab, *itemListBg);
  selectClassType = type;
  RefreshHeroItemList();
  itemListBg->GetBelow<ScrollView>(Among::All)->ScrollToTop();
}

void HeroWindow::RefreshHeroItemList() {
  DestroyItemList();
  std::vector<HeroBox> ownHeroList;
  std::vector<HeroBox> notOwnHeroList;
  DivideHero(ownHeroList, notOwnHeroList);
  DuplicateOwnHero(std::move(ownHeroList));
  if (mode == Mode::UseExpItem) return;
  DuplicateText("다음 영웅들은 소환되지 않았습니다");
  DuplicateNotOwnHero(std::move(notOwnHeroList));
}

void HeroWindow::DestroyItemList() {
  itemList.Clear();
  textBox.Clear();
  blankBox.Clear();
}

// One hero id can be owned several times, and each copy gets its own box. If the inner loop added
// nothing, the list kept its size and the row counts as not owned. With ids 1 and 2 in the table
// and two copies of 1, the results are two own boxes and one box for id 2.
void HeroWindow::DivideHero(std::vector<HeroBox>& ownHeroList, std::vector<HeroBox>& notOwnHeroList) {
  for (const auto& [id, row] : GlobalData::instance->monsterAttributeMap) {
    const size_t ownedBefore = ownHeroList.size();
    for (const auto& [uid, hero] : ServerMessage::instance->heroInfoMap) {
      if (hero.iD == id) ownHeroList.push_back({uid, hero.lv});
    }
    // The type is tested just for heroes that are not owned; an owned one is listed whatever its
    // type.
    if (ownHeroList.size() == ownedBefore && row->heroType == HeroType::Hero) {
      notOwnHeroList.push_back({id, SoulStonesOf(id).count});
    }
  }
}

void HeroWindow::DuplicateOwnHero(std::vector<HeroBox> ownHeroList) {
  SortByPriority(ownHeroList);
  for (const HeroBox& box : ownHeroList) {
    const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(ServerMessage::HeroInfoMap(box.uid).iD);
    if (IsOnTab(row)) AddCard(row).InitOwnHero(row, box.uid, mode);
  }
}

// The divider has a row of the grid to itself.
void HeroWindow::DuplicateText(std::string messageString) {
  // Text and blank together fill one row of two, but only if the cards before them end on a full
  // row. After 3 cards, 3 % 2 is 1, so a blank completes the second row and the divider takes the
  // third.
  if (itemList.Count() % cardsPerRow != 0) blankBox.Add();
  textBox.Add().Find<Label>("Text")->SetText(std::move(messageString));
  blankBox.Add();
}

void HeroWindow::DuplicateNotOwnHero(std::vector<HeroBox> notOwnHeroList) {
  SortByPriority(notOwnHeroList);
  for (const HeroBox& box : notOwnHeroList) {
    // In this list uid carries the table id, hence the cast back to int.
    const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(static_cast<int>(box.uid));
    // Unreleased heroes are left out here, while DuplicateOwnHero still shows them to a player who
    // owns one.
    if (IsOnTab(row) && row.id != 0 && row.releaseType == ReleaseType::Release) AddCard(row).InitNotOwnHero(row);
  }
}

bool HeroWindow::IsOnTab(const MonsterAttribute& row) const {
  return selectClassType == ClassType::None || selectClassType == row.classType;
}

HeroListItem& HeroWindow::AddCard(const MonsterAttribute& row) {
  HeroListItem& card = itemList.Add();
  card.node().name = row.name;
  return card;
}

void HeroWindow::RequestUseExpItem(HeroListItem& heroListItem) {
  if (awaitedExpItemUID != 0) return;
  if (ServerMessage::ItemInfoMap(expItemUID).count < 1) return NotifyTerm("ConfirmBox/경험치물약을_모두_사용했습니다");
  PlayerState& player = *ServerMessage::instance;
  const HeroInfo hero = heroListItem.heroInfo();
  if (Rules::IsExpFull(*GlobalData::instance, hero, player.clientInfo.accountLevel)) {
    return ConfirmBox::Notify(Localization("ConfirmBox/최대_경험치에_도달했습니다") + "\n" +
                              Localization("ConfirmBox/영웅레벨_높일려면_계정레벨_높여야함"));
  }

  // Deducted now, so the stock drops with the tap: 5 becomes 4 at once, and a refusal makes it 5
  // again. The count test above keeps it from going below zero.
  --player.itemInfoMap.at(expItemUID).count;
  awaitedExpItemUID = expItemUID;
  expItemTargetheroListItem = heroListItem;
  ShowExpItem();
  ServerMessage::RequestUseExpItem(hero.uID, expItemUID);
}

// Clearing the uid makes the deduction final and lets the next tap through.
void HeroWindow::ResultUseExpItem(const HeroInfo& heroInfo, bool isLeveUp, int addExp) {
  awaitedExpItemUID = 0;
  if (expItemTargetheroListItem) {
    expItemTargetheroListItem->ResultExpItem(heroInfo, levelUpTextEffect, addExpEffect, isLeveUp, addExp);
  } else if (node().IsShown()) {
    RefreshHeroItemList();  // the tab was changed meanwhile
  }
}

// This hears refusals of every request, so others are filtered out first. The exchange empties the
// uid before the item goes back, which keeps a second refusal from returning the same item twice.
void HeroWindow::RestoreRefusedExpItem(Protocol answer) {
  if (answer != Protocol::RESULT_USE_EXP_ITEM) return;
  auto& items = ServerMessage::instance->itemInfoMap;
  const int64_t uid = std::exchange(awaitedExpItemUID, 0);
  if (items.contains(uid)) ++items.at(uid).count;
  ShowExpItem();
}

void HeroWindow::ShowExpItem() {
  expItemStock->SetShown(mode == Mode::UseExpItem);
  if (mode != Mode::UseExpItem) return;
  const Face face = FaceOf(ServerMessage::ItemInfoMap(expItemUID));
  expItemStock->Find<Image>("Icon")->SetSprite(face.icon);
  expItemStock->Find<Label>("Text")->SetText(face.mark);
}
