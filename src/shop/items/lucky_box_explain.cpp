/*
 * Fills the panel that explains the selected box or offer, and sends the purchase for it. Each
 * Show method that takes a row first goes through Select, which marks the row and clears the
 * panel, and then shows just the parts its goods need. The attributes and the offer stored on the
 * way are what MessageBuy later reads, together with the current tab of LuckyBoxWindow. The buy
 * button goes off when a purchase starts, and the listeners set up in OnAttach turn it on again.
 */
#include "shop/items/lucky_box_explain.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "net/pushes.hpp"
#include "net/requests/shops.hpp"
#include "net/server_message.hpp"
#include "shop/items/lucky_box_window.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/looks.hpp"

namespace {

using Definition::ShopType;
using MsgStruct::UserShopInfo;

constexpr int lowestGradeWithRandomStat = 3;

std::string FurtherStats(const ItemAttribute& item) {
  std::string lines;
  // Starts at 1 because ShowEquipment puts the first stat on labels of its own.
  for (int i = 1; i < ItemAttribute::statCount; ++i) {
    const Definition::Stat stat = item.valueTypes[i];
    // A slot with a zero value or the default stat is unused and gets no line.
    if (item.values[i] == 0 || stat == Definition::Stat{}) continue;
    lines += Format("<color=#D5AC75FF>{0}</color> <color=#CEB98DFF>{1}</color>\n", GlobalMethod::StatString(stat),
                    GlobalMethod::StatValueByType(stat, item.values[i]));
  }
  if (item.itemGrade >= lowestGradeWithRandomStat) {
    lines += Format("<color=#E3AF4CFF>+ {0}</color>", Localization("Basic/AddStat"));
  }
  return lines;
}

// Tells the player when the purse falls short.
bool CanPay(int purse, int64_t price, const char* refusalTerm) {
  if (purse < price) ConfirmBox::Notify(Localization(refusalTerm));
  // A purse that equals the price is enough: 100 pays for 100. The int purse is widened for the
  // comparison, so a price beyond the int range still compares correctly.
  return purse >= price;
}

}  // namespace

void LuckyBoxExplain::OnAttach() {
  // Redrawing the info after an arena purchase brings the hero's soul stone count up to date.
  Listen(ServerMessage::arenaShopItemBought, [this] {
    UpdateInfo();
    SetBuyButton(true);
  });
  using enum Definition::Protocol;
  // These are the answers to the three requests that MessageBuy can send, one for each kind of
  // purchase.
  ServerMessage::GiveBackUnanswered(*this, {RESULT_BUY_LUCKY_BOX, RESULT_USERSHOP_BUY, RESULT_ARENA_SHOP_BUY},
                                    [this] { SetBuyButton(true); });
}

void LuckyBoxExplain::SetSelectedItem(Ref<LuckyBoxListItem> row) {
  // A null row leaves the earlier mark in place, though Select still clears the panel.
  if (!row) return;
  // The old mark goes before the new one comes, so selecting the same row again leaves it marked.
  if (_selectedItem) _selectedItem->HideSelectMark();
  _selectedItem = row;
  row->ShowSelectMark();
}

// Brings back the state with nothing selected: hint shown, texts empty, parts hidden. The Show
// methods only turn on the parts they use, so whatever the previous selection showed has to be
// hidden here first.
void LuckyBoxExplain::ClearInfo() {
  hint->Show();
  itemName->SetText("");
  ShowComment("");
  itemPicture->node().Hide();
  for (Node* part : {&*btnBuy, &*itemInfoGo, &*heroInfoGo, &*chestInfoGo, &*skillExplain}) part->Hide();
  SetBuyButton(true);
  heroRateGoList.Clear();
}

void LuckyBoxExplain::Select(Ref<LuckyBoxListItem> row) {
  SetSelectedItem(row);
  // Has to run before the two lines below, since it shows the hint and hides the buy button.
  ClearInfo();
  hint->Hide();
  btnBuy->Show();
}

void LuckyBoxExplain::SelectOffer(const UserShopInfo& offer, Ref<LuckyBoxListItem> row) {
  Select(row);
  // MessageBuy takes the slot, the item id and the arena price from this later, when the button is
  // pressed.
  userShopInfo = offer;
  itemAttribute = &GlobalData::instance->ItemAttributeMap(offer.ItemID);
  itemName->SetText(Goods::ItemName(itemAttribute->id));
}

void LuckyBoxExplain::ShowPrice(const Goods::PriceTag& price) {
  priceIcon->SetSprite(price.icon);
  buyPrice->SetText(ToText(price.amount, "n0"));
}

void LuckyBoxExplain::ShowComment(std::string text) {
  // The text is tested before it is moved from in the next statement. An empty one hides the label
  // altogether.
  boxComment->node().SetShown(!text.empty());
  boxComment->SetText(std::move(text));
}

void LuckyBoxExplain::ShowBoxInfo(int boxID, Ref<LuckyBoxListItem> selectedItem) {
  Select(selectedItem);
  luckyBoxAttribute = &GlobalData::instance->LuckyBoxAttributeMap(boxID);
  const LuckyBoxAttribute& box = *luckyBoxAttribute;
  chestInfoGo->Show();
  itemName->SetText(Goods::BoxText(box, "Name"));
  ShowComment(Format("{0}\n<color=#A27E60FF>{1}</color>", Goods::BoxText(box, "Explain"),
                     Localization("Etc/LuckyBox_AddInfo")));
  // With three keys in hand the label shows the key icon and 3, the number owned; with none it
  // shows the crystal icon and the box's price.
  ShowPrice(Goods::KeysTo(box).value_or(Goods::PriceTag{{"UI/UIMain/IconCrystal"}, box.buyPrice}));

  heroRateGoList.Fill(Goods::HeroChances(*GlobalData::instance, box), [](Node& line, const Goods::HeroChance& chance) {
    const std::string name = Localization("Hero/" + chance.hero->name);
    line.Find<Image>("Icon")->SetSprite(AssetBundleLoader::LoadSprite(chance.hero->iconName + "01"));
    line.Find<Label>("Text")->SetText(Format("<color=#D5AC75FF>{0}</color> {1:n0}%", name, chance.percent));
  });
}

void LuckyBoxExplain::ShowItemInfo(const UserShopInfo& offer, Ref<LuckyBoxListItem> selectedItem) {
  SelectOffer(offer, selectedItem);
  ShowPrice({{"UI/UIMain/IconGold"}, itemAttribute->MerchantPrice()});
  // Equipment leaves here, so its comment and picture stay cleared and the stat panel takes their
  // place.
  if (itemAttribute->itemType == Definition::ItemType::Equipment) return ShowEquipment();
  ShowComment(Localization(Format("Item/{0}Explain", itemAttribute->id)));
  itemPicture->SetSprite(AssetBundleLoader::LoadSprite(itemAttribute->iconName));
  itemPicture->node().Show();
}

void LuckyBoxExplain::ShowEquipment() {
  const ItemAttribute& item = *itemAttribute;
  itemInfoGo->Show();
  value1->SetText(ToText(item.values[0]));
  type1->SetText(GlobalMethod::StatString(item.valueTypes[0]));
  type2->SetText(FurtherStats(item));
  limitLv->SetText(Format("{0} {1}", Localization("Basic/EquipLevel"), item.limitLv));
  equipClass->SetText(GlobalMethod::ClassToString(item.equipClass));
}

void LuckyBoxExplain::ShowSoulStoneInfo(const UserShopInfo& offer, Ref<LuckyBoxListItem> selectedItem) {
  SelectOffer(offer, selectedItem);
  UpdateInfo();
}

void LuckyBoxExplain::UpdateInfo() {
  // The arena listener can call this before an offer has been selected, when there is nothing to
  // draw.
  if (!itemAttribute) return;
  const ShopType tab = LuckyBoxWindow::instance->shopType;
  // In the arena shop the price comes with the offer itself; on other tabs it is worked out from
  // the item.
  ShowPrice({GlobalMethod::SpriteByShopType(tab),
             tab == ShopType::ArenaShop ? userShopInfo.price : itemAttribute->MerchantPrice()});

  monsterAttribute = Goods::HeroOf(*GlobalData::instance, *itemAttribute);
  if (monsterAttribute) ShowHero();
}

void LuckyBoxExplain::ShowHero() {
  heroInfoGo->Show();
  const int owned = GlobalMethod::GetItemCount(itemAttribute->id);
  const int needed = Goods::SoulStonesForAHero();
  lifeStoneCount->SetText(Format("{0} / {1}", owned, needed));
  // With 30 stones of 60 the bar is half full. It stays empty if the configured goal is 0, and
  // does not go past full when more are owned.
  sliderBar->fillAmount = Goods::Progress(owned, needed);

  // The basic attack comes before the skills.
  for (int skill = 0; skill < CountOf(skillIcons); ++skill) {
    // The first icon therefore takes attackIcons[1], and the hero's table needs one more icon than
    // the panel shows.
    skillIcons[skill]->SetSprite(AssetBundleLoader::LoadSprite(monsterAttribute->attackIcons[skill + 1]));
  }
  heroComment->SetText(Localization(Format("Hero/{0}Explain", monsterAttribute->name)));
}

void LuckyBoxExplain::ShowSKill(int skillNumber, float xPos) {
  // Ignores a call while no hero is set, or for a skill number the hero does not have.
  if (!monsterAttribute || !HasIndex(monsterAttribute->attackCoolTimes, skillNumber)) return;
  const MonsterAttribute& hero = *monsterAttribute;
  skillExplain->Show();
  Vec3 place = skillExplain->localPosition();
  // Only x follows the caller; y and z stay as they were laid out.
  place.x = xPos;
  skillExplain->SetLocalPosition(place);

  // Text keys count from 1 and skillNumber from 0, so skill 0 reads the name under "Attack1Name".
  skillName->SetText(Localization(Format("Hero/{0}Attack{1}Name", hero.name, skillNumber + 1)));
  coolTime->SetText(Format("{0}: {1}{2}", Localization("Basic/SkillReUseTime"), hero.attackCoolTimes[skillNumber],
                           Localization("Basic/Minute")));
  comment->SetText(GlobalMethod::ToSkillExplaine(hero, skillNumber, 1, 0, false));
}

void LuckyBoxExplain::SetBuyButton(bool enable) { GlobalMethod::EnableButton(*btnBuy, enable, true); }

void LuckyBoxExplain::MessageBuy() {
  // Turned off before the request goes out, so that a second press does not send a second purchase
  // while the first is unanswered.
  SetBuyButton(false);
  switch (LuckyBoxWindow::instance->shopType) {
    case ShopType::SoulStoneBox: return BuyBox();
    case ShopType::Equipment:
      if (!CanPay(GlobalMethod::Gold(), itemAttribute->MerchantPrice(), "ConfirmBox/골드_부족")) return;
      // The server is told the slot here, but the item id in the arena shop.
      return ServerMessage::RequestUserShopBuy(userShopInfo.Slot);
    case ShopType::ArenaShop:
      if (!CanPay(GlobalMethod::Medal(), userShopInfo.price, "ConfirmBox/메달_부족")) return;
      return ServerMessage::RequestArenaShopBuy(userShopInfo.ItemID);
  }
}

void LuckyBoxExplain::BuyBox() {
  const LuckyBoxAttribute& box = *luckyBoxAttribute;
  const MsgStruct::ItemInfo key = ServerMessage::ItemInfoMap(GlobalMethod::GetItemUID(box.keyID));
  // A key is used before crystals, and the crystal purse is then not checked. A uID of 0 means no
  // key, which is also what the call below passes when crystals pay.
  if (key.uID != 0 && key.count >= 1) return ServerMessage::BuyLuckyBox(box.id, key.uID);
  if (CanPay(GlobalMethod::Crystal(), box.buyPrice, "ConfirmBox/크리스탈_부족")) ServerMessage::BuyLuckyBox(box.id, 0);
}
