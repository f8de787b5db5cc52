/*
 * Registers the component types of the crystal shop, the box and item shops, the stamina and VIP
 * windows and their widgets with the engine, all in one call.
 */
#include "shop/components.hpp"

#include "engine/reflect/register.hpp"
#include "shop/cash/buy_confirm_window.hpp"
#include "shop/cash/cash_list_item.hpp"
#include "shop/cash/cash_shop_window.hpp"
#include "shop/cash/iap_manager.hpp"
#include "shop/items/lucky_box_explain.hpp"
#include "shop/items/lucky_box_list_item.hpp"
#include "shop/items/lucky_box_result_window.hpp"
#include "shop/items/lucky_box_window.hpp"
#include "shop/items/shop_list_window.hpp"
#include "shop/one_store/one_store.hpp"
#include "shop/stamina/ad_manager.hpp"
#include "shop/stamina/stamina_charge_window.hpp"
#include "shop/vip/vip_benefit_window.hpp"
#include "shop/widgets/button_repeat.hpp"
#include "shop/widgets/service_sheet.hpp"

// RegisterComponent takes the type as a template argument, so a further component needs its
// declaration included above as well as a line here.
void RegisterShopComponents() {
  RegisterComponent<BuyConfirmWindow>();
  RegisterComponent<CashListItem>();
  RegisterComponent<CashShopWindow>();
  RegisterComponent<IAPManager>();
  RegisterComponent<OneStore>();

  RegisterComponent<LuckyBoxExplain>();
  RegisterComponent<LuckyBoxListItem>();
  RegisterComponent<LuckyBoxResultWindow>();
  RegisterComponent<LuckyBoxWindow>();
  RegisterComponent<ShopListWindow>();

  RegisterComponent<AdManager>();
  RegisterComponent<StaminaChargeWindow>();
  // VIPBenefitItem has no include of its own; its declaration comes in through one of the headers
  // above.
  RegisterComponent<VIPBenefitItem>();
  RegisterComponent<VIPBenefitWindow>();

  RegisterComponent<ButtonRepeat>();
  RegisterComponent<ServiceSheet>();
}
