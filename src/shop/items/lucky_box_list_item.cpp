/*
 * Fills a shop row from one of three sources and passes a tap on it to the panel. Each public Init
 * records the shop type first, because the price icon, the sold-out test and the selection all
 * depend on it. Merchant and arena rows share `InitItem` and differ in where the price comes from,
 * while box rows take their own path and never fill the offer. `MessageSelect` then picks the
 * panel's method by shop type and, for the merchant's goods, by item type.
 */
#include "shop/items/lucky_box_list_item.hpp"

#include "base/format.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "net/server_message.hpp"
#include "shop/items/lucky_box_window.hpp"
#include "shop/items/shop_list_window.hpp"
#include "ui/widgets/icons.hpp"

namespace {

using Definition::ItemType;
using Definition::PriceType;
using Definition::ShopType;
using MsgStruct::UserShopInfo;

constexpr int boxGrade = 1;

// Compares calendar days by the server's clock, not a span of 24 hours: a purchase at 23:59 no
// longer counts as today one minute later.
bool IsToday(const MsgStruct::SYSTEMTIME& time) {
  const DateTime now = ServerMessage::Now();
  return time.wYear == now.Year() && time.wMonth == now.Month() && time.wDay == now.Day();
}

}  // namespace

void LuckyBoxListItem::InitSoulStoneShop(const LuckyBoxAttribute& box) {
  shopType = ShopType::SoulStoneBox;
  luckyBoxAttribute = &box;
  nameText->SetText(Goods::BoxText(box, "Name"));
  addInfoText->SetText(Goods::BoxText(box, "Explain"));
  addInfoText->node().Show();
  ShowIcon(box.iconName, boxGrade, false);
  if (box.rewardGroupID != 0) ShowSoulStones(box.rewardGroupID);

  // A key takes precedence over money: if `KeysTo` finds any, the row shows their price tag and
  // gets the to-do badge. Otherwise it shows the box's own price and no badge.
  const auto keys = Goods::KeysTo(box);
  ShowPrice(keys.value_or(Goods::PriceTag{CurrencyIcon(box.priceType), box.buyPrice}));
  ShopListWindow::ShowToDoIcon(node(), keys.has_value());

  // Selects the box opened last again after the list is rebuilt. It comes last because the panel
  // receives this row, which should be filled by then.
  if (LuckyBoxWindow::instance->lastOpenBoxID == box.id) MessageSelect();
}

void LuckyBoxListItem::InitDefaultShop(const UserShopInfo& slot) {
  InitItem(ShopType::Equipment, slot);
  // The merchant's price comes from the item's record, whereas an arena row uses the price in its
  // offer.
  ShowPrice({GlobalMethod::SpriteByShopType(shopType), itemAttribute->MerchantPrice()});
}

void LuckyBoxListItem::InitArenaShop(const UserShopInfo& product) {
  InitItem(ShopType::ArenaShop, product);
  ShowPrice({GlobalMethod::SpriteByShopType(shopType), product.price});
}

void LuckyBoxListItem::InitItem(ShopType tab, const UserShopInfo& offer) {
  // Both assignments must precede `IsSoldOut` below, which reads them. The callers also use
  // `shopType` for the price icon afterwards.
  shopType = tab;
  userShopInfo = offer;
  itemAttribute = &GlobalData::instance->ItemAttributeMap(offer.ItemID);
  nameText->SetText(Goods::ItemName(itemAttribute->id));
  // A count of 0 or 1 leaves the label empty, and 5 gives "x5".
  itemCount->SetText(offer.ItemCount < 2 ? "" : Format("x{0}", offer.ItemCount));
  ShowIcon(itemAttribute->iconName, itemAttribute->itemGrade, itemAttribute->itemType == ItemType::SoulStone);
  soltOut->SetShown(IsSoldOut());
}

void LuckyBoxListItem::ShowIcon(const std::string& iconName, int grade, bool isSoulStone) {
  gradeBg->SetSprite(GlobalMethod::ItemGradeSprite(grade));
  itemIcon->SetSprite(AssetBundleLoader::LoadSprite(iconName));
  itemOutLine->SetSprite({isSoulStone ? "UI/UIMain/IconLifeLabel" : "UI/UIMain/ItemIconBg"});
  itemMask->SetEnabled(isSoulStone);
}

void LuckyBoxListItem::ShowPrice(const Goods::PriceTag& price) {
  priceIcon->SetSprite(price.icon);
  priceIcon->SetNativeSize();
  priceText->SetText(ToText(price.amount, "n0"));
}

void LuckyBoxListItem::ShowSoulStones(int itemGroupID) {
  const GlobalData& data = *GlobalData::instance;
  const ItemGroupAttribute* group = data.ItemGroupAttributeMap(itemGroupID);
  // Without a group the row simply goes without the small icons.
  if (!group) return;
  soulStoneIcons->Show();
  for (const int itemID : group->itemIDList) {
    // Zero marks an unused place in the group and gets no icon.
    if (itemID != 0) soulStones.Add().SetSprite(AssetBundleLoader::LoadSprite(data.ItemAttributeMap(itemID).iconName));
  }
}

Sprite LuckyBoxListItem::CurrencyIcon(PriceType priceType) const {
  switch (priceType) {
    case PriceType::Crystal: return {"UI/UIMain/IconCrystal"};
    case PriceType::Gold: return {"UI/UIMain/IconGold"};
    // Any other currency keeps the icon the row already has.
    default: return priceIcon->sprite();
  }
}

bool LuckyBoxListItem::IsSoldOut() const {
  // Arena products record when they were last bought and so open again the next day. A merchant's
  // slot carries a flag instead.
  return shopType == ShopType::ArenaShop ? IsToday(userShopInfo.LastBuyTime) : userShopInfo.IsBuy != 0;
}

void LuckyBoxListItem::MessageSelect() {
  LuckyBoxExplain& panel = *LuckyBoxExplain::instance;
  // Boxes must leave here: their rows have neither an offer nor an item record, which the lines
  // below read.
  if (shopType == ShopType::SoulStoneBox) return panel.ShowBoxInfo(luckyBoxAttribute->id, this);
  if (IsSoldOut()) return;
  if (shopType == ShopType::ArenaShop) return panel.ShowSoulStoneInfo(userShopInfo, this);

  switch (itemAttribute->itemType) {
    case ItemType::Equipment:
    case ItemType::UseableItem:
    case ItemType::Item:
    case ItemType::ExpItem: return panel.ShowItemInfo(userShopInfo, this);
    case ItemType::SoulStone: return panel.ShowSoulStoneInfo(userShopInfo, this);
    // Goods of any other type cannot be selected, so the tap does nothing.
    default: return;
  }
}
