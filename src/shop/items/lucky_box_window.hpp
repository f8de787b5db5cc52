// The item shop: soul-stone boxes for crystals, the merchant's goods for gold and the arena's for medals.
#pragma once

#include "base/date_time.hpp"
#include "base/ordered_map.hpp"
#include "shop/items/lucky_box_explain.hpp"
#include "shop/items/lucky_box_list_item.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"

// Holds the goods of the merchant and the arena as the server last sent them, and builds one list
// of rows for whichever tab is open. Boxes come from the game's tables instead, so their tab needs
// no request.
class LuckyBoxWindow : public LobbyWindow {
 public:
  using ShopType = Definition::ShopType;
  using ArenaProducts = OrderedMap<int32_t, MsgStruct::ArenaShopItem>;
  VYR_COMPONENT(LuckyBoxWindow, LobbyWindow, soulStoneCharacter, equipmentCharacter, arenaShopCharecter,
                MessageTabSoulStoneBox, MessageTabEquipment);
  static inline Ref<LuckyBoxWindow> instance;

  void SetInstance();

  void InitSoulStoneShop();
  void InitEquipmentShop(DateTime updateTime);
  void InitEquipmentShop() { InitEquipmentShop(nextUpdateTime); }
  // Asks for the arena's products, which `ShowArenaProductList` then shows.
  void InitArenaShop();
  void ShowArenaProductList(const ArenaProducts& productMap);

  // Clears the panel before building the rows. The other order would wipe out the selection that
  // the box opened last makes while its row is built.
  void ActiveTab(ShopType tab);
  // Rebuilds the rows alone and does not clear the panel, unlike `ActiveTab`.
  void RefreshItemList(ShopType tab);
  // Both callbacks send their request only on Yes; any other answer leaves the old goods on show.
  static void RequestShopItemListCB(QueryType queryType);
  static void RequestArenaShopListCB(QueryType queryType);

  void MessageTabSoulStoneBox();
  // With no goods at hand this only sends the request, and the present tab stays as it is.
  void MessageTabEquipment();

  ShopType shopType{};
  // Emptied at sign-in, which makes the merchant's tab ask for fresh goods when it is next opened.
  OrderedMap<int32_t, MsgStruct::UserShopInfo> itemShopItemMap;
  ArenaProducts arenaShopProductMap;
  // Stays 0 until a box is bought. It has to be set before the rows are rebuilt, since each box
  // row compares its id with it.
  int lastOpenBoxID = 0;

 private:
  void OnAttach() override;

  void FollowSignIn();
  void ChangeLayout(ShopType tab);
  void CreateSoulStoneBox();
  void CreateEquipmentItem();
  void CreateArenaShopBox();
  // Both shops share one label and one routine handle, so there is one countdown at a time.
  void CountDownTo(DateTime updateTime, ShopType tab);
  void RefreshTodoMarks();
  // With 1:30:20 left the label gets 1 hour and 31 minutes.
  Routine RemainTimeCo(DateTime updateTime, ShopType tab);

  RowList<LuckyBoxListItem> itemList{this, "ItemList/Content/ItemBox"};
  Child<LuckyBoxExplain> explain{this, "LuckyBoxExplain"};
  Child<Image> character{this, "Character"};
  Sprite soulStoneCharacter;
  Sprite equipmentCharacter;
  Sprite arenaShopCharecter;
  Child<Label> titleText{this, "Title"};
  Child<> soulStoneTab{this, "TabSoulStoneBox"};
  Child<> equipmentTab{this, "TabEquipment"};
  Child<> refreshTimeGo{this, "RefreshTime"};
  Child<Label> remainTime{this, "RefreshTime/RemainTime"};

  DateTime nextUpdateTime;
  RoutineHandle RemainTimeCo_;
};
