// The item shop's panel, which describes the selected goods and buys them.
#pragma once

#include "shop/items/lucky_box_list_item.hpp"

// The shop's rows drive this panel: a selected row calls `ShowBoxInfo`, `ShowItemInfo` or
// `ShowSoulStoneInfo` and passes itself along as the new selection. LuckyBoxWindow calls
// `ClearInfo` on every change of tab, before it rebuilds the rows.
class LuckyBoxExplain : public Component {
 public:
  VYR_COMPONENT(LuckyBoxExplain, Component, MessageBuy, ShowSkill1, ShowSkill2, ShowSkill3, HideSkillExplain);
  static inline Ref<LuckyBoxExplain> instance;

  // LuckyBoxWindow calls this while it attaches, because rows find the panel through `instance`
  // and not through their window.
  void SetInstance() { instance = this; }

  Ref<LuckyBoxListItem> SelectedItem() const { return _selectedItem; }
  // Moves the selection mark to the row, unless that is absent.
  void SetSelectedItem(Ref<LuckyBoxListItem> row);

  void ClearInfo();
  // Not always the answer to a tap: a row calls this while the list is being built if its box is
  // the one opened last.
  void ShowBoxInfo(int boxID, Ref<LuckyBoxListItem> selectedItem);
  // Sold-out rows never get here, since the row returns before it calls.
  void ShowItemInfo(const MsgStruct::UserShopInfo& offer, Ref<LuckyBoxListItem> selectedItem);
  // Serves the merchant's soul stones and every arena product, whatever the item type of the
  // latter.
  void ShowSoulStoneInfo(const MsgStruct::UserShopInfo& offer, Ref<LuckyBoxListItem> selectedItem);
  // Redraws the soul stone that is shown.
  void UpdateInfo();

  void SetBuyButton(bool enable);
  // The button stays dimmed until something is selected again.
  void MessageBuy();

  // Skill numbers count from 1 while `skillIcons` counts from 0, so skill 2 has its picture in
  // `skillIcons[1]`. The second argument differs for each button.
  void ShowSkill1() { ShowSKill(1, -376); }
  void ShowSkill2() { ShowSKill(2, -304); }
  void ShowSkill3() { ShowSKill(3, -225); }
  void ShowSKill(int skillNumber, float xPos);
  void HideSkillExplain() { skillExplain->Hide(); }

 private:
  void OnAttach() override;

  void Select(Ref<LuckyBoxListItem> row);
  void SelectOffer(const MsgStruct::UserShopInfo& offer, Ref<LuckyBoxListItem> row);
  void ShowPrice(const Goods::PriceTag& price);
  void ShowComment(std::string text);
  void ShowEquipment();
  void ShowHero();
  void BuyBox();

  Child<> hint{this, "Hint"};
  Child<Label> itemName{this, "ItemName"};
  Child<> btnBuy{this, "BtnBuy"};
  Child<Image> priceIcon{this, "BtnBuy/PriceIcon"};
  Child<Label> buyPrice{this, "BtnBuy/Price"};
  Child<Label> boxComment{this, "BoxComment"};
  Child<Image> itemPicture{this, "ItemPicture"};

  Child<> itemInfoGo{this, "ItemInfo"};
  Child<Label> value1{this, "ItemInfo/Value1"};
  Child<Label> type1{this, "ItemInfo/Type1"};
  Child<Label> type2{this, "ItemInfo/Type2"};
  Child<Label> limitLv{this, "ItemInfo/LimitLv"};
  Child<Label> equipClass{this, "ItemInfo/EquipClass"};

  Child<> heroInfoGo{this, "HeroInfo"};
  Child<Label> heroComment{this, "HeroInfo/HeroComment"};
  Child<Image> skillIcons[3]{{this, "HeroInfo/Skill1/Mask/SkillIcon"},
                             {this, "HeroInfo/Skill2/Mask/SkillIcon"},
                             {this, "HeroInfo/Skill3/Mask/SkillIcon"}};
  Child<Image> sliderBar{this, "HeroInfo/SliderBar"};
  Child<Label> lifeStoneCount{this, "HeroInfo/LifeStoneCount"};

  Child<> chestInfoGo{this, "ChestInfo"};
  RowList<> heroRateGoList{this, "ChestInfo/Rates/Content/HeroRate"};

  Child<> skillExplain{this, "SkillExplain"};
  Child<Label> skillName{this, "SkillExplain/SkillName"};
  Child<Label> coolTime{this, "SkillExplain/CoolTime"};
  Child<Label> comment{this, "SkillExplain/Comment"};

  // The row belongs to the window's list, which is cleared at each refresh, so test this before
  // use.
  Ref<LuckyBoxListItem> _selectedItem;
  // These three records are not owned by the panel, and they are null at the start.
  const LuckyBoxAttribute* luckyBoxAttribute = nullptr;
  const ItemAttribute* itemAttribute = nullptr;
  const MonsterAttribute* monsterAttribute = nullptr;
  MsgStruct::UserShopInfo userShopInfo;
};
