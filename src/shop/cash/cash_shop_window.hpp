// The shop that sells crystals and packages for money, and tells how the server judged a purchase.
#pragma once

#include "shop/cash/buy_confirm_window.hpp"
#include "shop/cash/cash_list_item.hpp"
#include "shop/vip/vip_bar.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/definition/error_code.hpp"
#include "wire/records/shops.hpp"

class CashShopWindow : public SharedWindow {
 public:
  VYR_COMPONENT(CashShopWindow, SharedWindow, SetInstance, MessageVIPInfo);
  static inline Ref<CashShopWindow> instance;

  void SetInstance();
  // The products follow once the server has said which one-time offers are gone.
  void Init();
  void RefreshVipInfo();
  // The VIP level and the products, as the server now has them.
  void RefreshIfShown();
  void LoadProduct(const std::vector<MsgStruct::IAPInfo>& iapInfoList);
  void ResultBuyCash(int cashItemId, int remainCrystal, Definition::ErrorCode errorCode,
                     const std::string& transactionID);

  void MessageVIPInfo();
  void MessageClose() override;

 private:
  void OnAttach() override;

  static Routine ReLoginCo();

  VIPBar vipBar{this};
  RowList<CashListItem> itemList{this, "ItemList/Content/ItemBox"};
  Child<BuyConfirmWindow> confirmation{this, "BuyConfirmWindow"};
};
