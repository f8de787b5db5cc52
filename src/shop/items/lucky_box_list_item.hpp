// One row of the item shop: a box, a merchant's slot or an arena product.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/mask.hpp"
#include "shop/goods.hpp"
#include "ui/windows/row_list.hpp"
#include "wire/records/shops.hpp"

// LuckyBoxWindow adds a row to its list and calls exactly one of the three Init methods on it.
// Until then the record pointers are null, and `MessageSelect` would follow one of them.
class LuckyBoxListItem : public Component {
 public:
  VYR_COMPONENT(LuckyBoxListItem, Component, MessageSelect);

  void InitSoulStoneShop(const LuckyBoxAttribute& box);
  void InitDefaultShop(const MsgStruct::UserShopInfo& slot);
  void InitArenaShop(const MsgStruct::UserShopInfo& product);

  // Runs on a tap, and also from `InitSoulStoneShop` for the box opened last.
  void MessageSelect();
  void ShowSelectMark() { selectMark->Show(); }
  void HideSelectMark() { selectMark->Hide(); }

 private:
  void InitItem(Definition::ShopType tab, const MsgStruct::UserShopInfo& offer);
  void ShowIcon(const std::string& iconName, int grade, bool isSoulStone);
  void ShowPrice(const Goods::PriceTag& price);
  void ShowSoulStones(int itemGroupID);
  Sprite CurrencyIcon(Definition::PriceType priceType) const;
  bool IsSoldOut() const;

  Child<Label> nameText{this, "Name"};
  Child<Label> addInfoText{this, "AddInfo"};
  Child<Mask> itemMask{this, "ItemMask"};
  Child<Image> itemIcon{this, "ItemMask/ItemIcon"};
  Child<Image> itemOutLine{this, "ItemOutLine"};
  Child<Image> gradeBg{this, "GradeBg"};
  Child<Image> priceIcon{this, "PriceIcon"};
  Child<Label> priceText{this, "Price"};
  Child<Label> itemCount{this, "Count"};
  Child<> selectMark{this, "SelectMark"};
  Child<> soltOut{this, "SoldOut"};
  Child<> soulStoneIcons{this, "SoulStoneIcons"};
  RowList<Image> soulStones{this, "SoulStoneIcons/Icon"};

  // Tells which fields below are filled: `luckyBoxAttribute` for a soul stone box, `itemAttribute`
  // and `userShopInfo` for the other two shops.
  Definition::ShopType shopType{};
  const LuckyBoxAttribute* luckyBoxAttribute = nullptr;
  const ItemAttribute* itemAttribute = nullptr;
  // Held by value, because an arena row is built from a temporary offer and the window may replace
  // its map of the merchant's slots.
  MsgStruct::UserShopInfo userShopInfo;
};
