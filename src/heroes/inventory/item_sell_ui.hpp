// The inventory's sell panel: the rows that are chosen for sale, with their counts and what they will fetch.
#pragma once

#include "heroes/inventory/item_list_item.hpp"
#include "ui/windows/row_list.hpp"
#include "wire/messages/items.hpp"

// One entry of the sale.
class AddedItem : public Component {
 public:
  VYR_COMPONENT(AddedItem, Component, MessageModifyCount, MessageSubtracSellCount);

  void SetInfo(ItemListItem& box, int sellCount);
  int GetSellPrice() const;
  void MessageModifyCount();
  void MessageSubtracSellCount();

 private:
  void ChangeSellCount(const std::string& text);
  int OwnedCount() const;

  Ref<ItemListItem> selectItemBox;
  int count = 0;

  Child<Label> itemName{this, "Name"};
  Child<Label> sellPrice{this, "Price/Text"};
  Child<Label> itemCont{this, "Count"};
  Child<Image> iconImage{this, "Icon"};
  Child<Image> gradeIconBg{this, "GradeBg"};
  Child<> btnModify{this, "BtnModify"};
  Child<> btnSubtract{this, "BtnSubtract"};
};

class ItemSellUI : public Component {
 public:
  using AddedItem = ::AddedItem;
  VYR_COMPONENT(ItemSellUI, Component, MessageSelectLow, MessageSelectSell, MessageSellCancel);
  static inline Ref<ItemSellUI> instance;

  void SetInstance() { instance = this; }
  // Shows the panel, empty.
  void Init();
  void Close() { node().Hide(); }
  void ResetSellList();

  // A tap on a row of the inventory puts it into the sale, or takes it out.
  void ShowItemInfo(ItemListItem& box);
  // With 0 it leaves the sale.
  void SetSellCount(ItemListItem& box, int count);

  void MessageSelectLow();
  void MessageSelectSell();
  void MessageSellCancel();

 private:
  void OnAttach() override { SetInstance(); }

  bool IsFull() const;
  void Choose(ItemListItem& box);
  void ClearChoice();
  void RefreshSellList();
  void DestoryAddedItemList() { addedItemList.Clear(); }
  static void ResultSellItem(const MsgStruct::REQUEST_SELL_ITEM& sent, const MsgStruct::RESULT_SELL_ITEM& answer);

  std::vector<Ref<ItemListItem>> ItemSellList;  // in the order chosen
  WireMap<int64_t, int32_t> sellCountMap;
  int64_t sellTotal = 0;  // what the chosen goods fetch

  RowList<AddedItem> addedItemList{this, "List/Rows/SellItem"};
  Child<> emptyHint{this, "List/Empty"};
  Child<> btnSelectLow{this, "BtnSelectLow"};
  Child<Label> sellPrice{this, "Total/Text"};
  Child<Label> sellCount{this, "SellCount"};
};
