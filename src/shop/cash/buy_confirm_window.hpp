// Adds up what a product of the crystal shop brings, before the store asks for the money.
#pragma once

#include "engine/ui/label.hpp"

struct CashAttribute;

class BuyConfirmWindow : public Component {
 public:
  VYR_COMPONENT(BuyConfirmWindow, Component, MessageComfirm, MessageCancel);
  static inline Ref<BuyConfirmWindow> instance;

  void SetInstance() { instance = this; }
  void Init(const CashAttribute& row, int defaultCrystal, int vipBonusCrystal);
  void MessageComfirm();
  void MessageCancel() { node().Hide(); }

 private:
  Child<Label> title{this, "ProductName"};
  Child<Label> defaultCrystalText{this, "Default/Amount"};
  Child<Label> defaultBonusCrystalText{this, "DefaultBonus/Amount"};
  Child<Label> vipBonusCrystalText{this, "VipBonus/Amount"};
  Child<Label> seasonBonusCrystalText{this, "SeasonBonus/Amount"};
  Child<Label> sumCrystalText{this, "Sum/Amount"};
  Child<> defaultBounsGo{this, "DefaultBonus"};
  Child<> vipBounsGo{this, "VipBonus"};
  Child<> seasonBounsGo{this, "SeasonBonus"};
  Child<> sumCrystalGo{this, "Sum"};
  Child<Label> addItemText{this, "AddItem"};
  Child<> btnYes{this, "BtnYes"};

  const CashAttribute* cashAttribute = nullptr;
  int64_t crystalsAtOnce = 0;  // what the purchase adds to the purse on the spot; the season's days come later
};
