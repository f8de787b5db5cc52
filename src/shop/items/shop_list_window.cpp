/*
 * Opens the lobby's shop menu and leads on to the two shops, keeping the badge on the soul stone
 * button in step with the player's keys. Both ways out mark the lobby as having a window on before
 * they go further.
 */
#include "shop/items/shop_list_window.hpp"

#include "engine/time/tween.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "net/requests/shops.hpp"
#include "shop/items/lucky_box_window.hpp"
#include "ui/player/quests.hpp"
#include "ui/windows/lobby_menus.hpp"

namespace {

constexpr float secondsUntilOpen = 0.3f;

}  // namespace

void ShopListWindow::OnAttach() {
  SetInstance();
  Listen(Lobby::Opened(LobbyMenu::Shop), &ShopListWindow::Init);
  Listen(GlobalMethod::soulStoneShopWanted, &ShopListWindow::MessageOpenShopSoulStone);
}

void ShopListWindow::Init() {
  node().Show();
  // The badge is set only after 0.3 seconds, not together with the window.
  Tween::After(node(), secondsUntilOpen, [this] { RefreshTodoIcon(); });
}

void ShopListWindow::RefreshTodoIcon() { ShowToDoIcon(btnShopSoulStone, MainSceneUI::HaveSoulBoxKey()); }

void ShopListWindow::ShowToDoIcon(Ref<Node> btnTr, bool isShow) {
  // A missing button is passed over silently.
  if (btnTr) MainSceneUI::instance->ShowToDoIcon(*btnTr, isShow);
}

void ShopListWindow::MessageOpenShopSoulStone() {
  MainSceneUI::instance->isWindowOn = true;
  LuckyBoxWindow::instance->InitSoulStoneShop();
}

void ShopListWindow::MessageOpenShopEquipment() {
  MainSceneUI::instance->isWindowOn = true;
  // Nothing is shown yet: LuckyBoxWindow opens itself when it hears `equipmentShopOpened`.
  ServerMessage::RequestShopItemList();
}
