#include "shop/items/lucky_box_window.hpp"

#include "content/sound/sound_manager.hpp"
#include "content/tables/global_data.hpp"
#include "lobby/arena/ladder_window.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/shops.hpp"
#include "net/server_message.hpp"
#include "shop/items/shop_list_window.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/looks.hpp"

void LuckyBoxWindow::OnAttach() {
  SetInstance();
  Listen(LadderWindow::shopWanted, &LuckyBoxWindow::InitArenaShop);
  Listen(ServerMessage::shopItemListReceived, [this](const auto& slots) { itemShopItemMap = slots; });
  Listen(ServerMessage::equipmentShopOpened, [this](DateTime updateTime) { InitEquipmentShop(updateTime); });
  Listen(ServerMessage::arenaShopListReceived, &LuckyBoxWindow::ShowArenaProductList);
  Listen(ServerMessage::signedIn, &LuckyBoxWindow::FollowSignIn);
  // The result window tells what the box held; a shop that the player closed meanwhile stays closed.
  Listen(ServerMessage::luckyBoxBought, [this](int boxID) {
    lastOpenBoxID = boxID;
    if (IsActive()) return InitSoulStoneShop();
    RefreshTodoMarks();
  });
}

// After a purchase whose answer was lost, the sign-in brings the purse and the keys: the boxes are priced again, and
// the goods shown are asked for again, since what was bought is no longer for sale. The merchant's goods kept for
// another tab are asked for when it opens.
void LuckyBoxWindow::FollowSignIn() {
  itemShopItemMap.clear();
  if (!IsActive()) return;
  // The box chosen stays chosen, so that a purchase whose button came back can be made again.
  if (shopType == ShopType::SoulStoneBox) {
    RefreshItemList(shopType);
    return RefreshTodoMarks();
  }
  if (shopType == ShopType::ArenaShop) return ServerMessage::RequestArenaShopList();
  if (shopType == ShopType::Equipment) ServerMessage::RequestShopItemList();
}

void LuckyBoxWindow::RefreshTodoMarks() {
  ServerMessage::todoMarksChanged.Raise();
  ShopListWindow::instance->RefreshTodoIcon();
}

void LuckyBoxWindow::SetInstance() {
  instance = this;
  explain->SetInstance();
}

void LuckyBoxWindow::InitSoulStoneShop() {
  node().Show();
  MessageTabSoulStoneBox();
  RefreshTodoMarks();
}

void LuckyBoxWindow::InitEquipmentShop(DateTime updateTime) {
  node().Show();
  CountDownTo(updateTime, ShopType::Equipment);
  ActiveTab(ShopType::Equipment);
}

void LuckyBoxWindow::InitArenaShop() {
  node().Show();
  refreshTimeGo->Hide();
  ServerMessage::RequestArenaShopList();
}

void LuckyBoxWindow::ShowArenaProductList(const ArenaProducts& productMap) {
  arenaShopProductMap = productMap;
  ActiveTab(ShopType::ArenaShop);
  CountDownTo(ServerMessage::Now().Date().AddDays(1), ShopType::ArenaShop);
}

void LuckyBoxWindow::MessageTabSoulStoneBox() {
  refreshTimeGo->Hide();
  ActiveTab(ShopType::SoulStoneBox);
}

void LuckyBoxWindow::MessageTabEquipment() {
  // A player who came in by another door has not been sent the merchant's goods yet.
  if (itemShopItemMap.empty()) return ServerMessage::RequestShopItemList();
  refreshTimeGo->Show();
  ActiveTab(ShopType::Equipment);
}

void LuckyBoxWindow::ActiveTab(ShopType tab) {
  shopType = tab;
  SoundManager::PlayUISound(SoundManager::UI::Click);
  ChangeLayout(tab);
  explain->ClearInfo();
  RefreshItemList(tab);
}

void LuckyBoxWindow::ChangeLayout(ShopType tab) {
  const auto show = [&](const char* titleTerm, const Sprite& keeper) {
    titleText->SetText(Localization(titleTerm));
    character->SetSprite(keeper);
    character->SetNativeSize();
    GlobalMethod::TabChange(*soulStoneTab, tab == ShopType::SoulStoneBox);
    GlobalMethod::TabChange(*equipmentTab, tab == ShopType::Equipment);
  };
  switch (tab) {
    case ShopType::SoulStoneBox: return show("Basic/상점_모험자연관", soulStoneCharacter);
    case ShopType::Equipment: return show("Basic/상점_떠돌이상인", equipmentCharacter);
    case ShopType::ArenaShop: return show("Basic/상점_아레나상점", arenaShopCharecter);
  }
}

void LuckyBoxWindow::RefreshItemList(ShopType tab) {
  itemList.Clear();
  switch (tab) {
    case ShopType::SoulStoneBox: return CreateSoulStoneBox();
    case ShopType::Equipment: return CreateEquipmentItem();
    case ShopType::ArenaShop: return CreateArenaShopBox();
  }
}

void LuckyBoxWindow::CreateSoulStoneBox() {
  std::vector<const LuckyBoxAttribute*> boxes = ValuesOf(GlobalData::instance->luckyBoxAttributeMap);
  std::ranges::sort(boxes, {}, &LuckyBoxAttribute::sort);
  for (const LuckyBoxAttribute* box : boxes) itemList.Add().InitSoulStoneShop(*box);
}

void LuckyBoxWindow::CreateEquipmentItem() {
  for (const auto& [key, slot] : itemShopItemMap) {
    if (GlobalData::instance->itemAttributeMap.contains(slot.ItemID)) itemList.Add().InitDefaultShop(slot);
  }
}

void LuckyBoxWindow::CreateArenaShopBox() {
  for (const auto& [itemID, product] : arenaShopProductMap) {
    itemList.Add().InitArenaShop(
        {.ItemID = itemID, .ItemCount = product.itemCount, .LastBuyTime = product.lastBuyDate, .price = product.price});
  }
}

void LuckyBoxWindow::CountDownTo(DateTime updateTime, ShopType tab) {
  nextUpdateTime = updateTime;
  refreshTimeGo->Show();
  Restart(RemainTimeCo_, RemainTimeCo(updateTime, tab));
}

// The arena's goods turn with the day and the merchant's on his own time; each countdown renews its own list.
Routine LuckyBoxWindow::RemainTimeCo(DateTime updateTime, ShopType tab) {
  while (updateTime > ServerMessage::Now()) {
    // A minute that has begun counts as a whole one.
    const TimeSpan shown = updateTime - ServerMessage::Now() + TimeSpan::FromMinutes(1);
    remainTime->SetText(
        Localization("Code/LuckyBoxWindow_RemainTimeCo", Truncate(shown.TotalHours()), shown.Minutes()));
    co_await Seconds(1);
  }
  const auto renew = tab == ShopType::ArenaShop ? RequestArenaShopListCB : RequestShopItemListCB;
  ConfirmBox::instance->Init(renew, BtnType::Confirm, Localization("ConfirmBox/안내"),
                             Localization("ConfirmBox/상품리스트_새로받습니다"));
}

void LuckyBoxWindow::RequestShopItemListCB(QueryType queryType) {
  if (queryType == QueryType::Yes) ServerMessage::RequestShopItemList();
}

void LuckyBoxWindow::RequestArenaShopListCB(QueryType queryType) {
  if (queryType == QueryType::Yes) ServerMessage::RequestArenaShopList();
}
