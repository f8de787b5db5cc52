// The lobby's shop menu, which leads to the soul-stone boxes and to the merchant.
#pragma once

#include "ui/windows/vyr_window.hpp"

class ShopListWindow : public LobbyWindow {
 public:
  VYR_COMPONENT(ShopListWindow, LobbyWindow, MessageOpenShopSoulStone, MessageOpenShopEquipment);
  static inline Ref<ShopListWindow> instance;

  void SetInstance() { instance = this; }
  void Init();

  void RefreshTodoIcon();
  // Gives the button the lobby's to-do badge, or takes it away.
  static void ShowToDoIcon(Ref<Node> btnTr, bool isShow);

  void MessageOpenShopSoulStone();
  void MessageOpenShopEquipment();

 private:
  void OnAttach() override;

  Child<> btnShopSoulStone{this, "BtnShopSoulStone"};
};
