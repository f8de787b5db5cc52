// The buttons of the lobby's bottom menu.
#pragma once

#include "lobby/hud/main_scene_ui.hpp"

// Gives the bottom menu's buttons a common base that opens one fixed `LobbyMenu` value through
// `MainSceneUI::OpenWindow`. As the base is a template over the derived class, each button type
// has its own `instance`, and adds only the handler name that the scene binds to.
template <class Self, LobbyMenu menu>
class MenuButton : public Component {
 public:
  static inline Ref<Self> instance;

 protected:
  // Needs `MainSceneUI::instance`, which is set in that component's `OnCreate`.
  static void Open() { MainSceneUI::instance->OpenWindow(menu); }

 private:
  // Only `Self` derives from `MenuButton<Self, menu>`.
  MenuButton() = default;
  friend Self;

  void OnCreate() override {
    // The first button created keeps the place; later ones of the same type leave it alone. The
    // cast holds because only `Self` can derive from this base.
    if (!instance) instance = static_cast<Self*>(this);
  }
};

class BtnMenuGuild : public MenuButton<BtnMenuGuild, LobbyMenu::Guild> {
 public:
  VYR_COMPONENT(BtnMenuGuild, Component, MessageOpenGuildWindow);
  void MessageOpenGuildWindow() { Open(); }
};

class BtnMenuHero : public MenuButton<BtnMenuHero, LobbyMenu::Hero> {
 public:
  VYR_COMPONENT(BtnMenuHero, Component, MessageOpenHeroWindow);
  void MessageOpenHeroWindow() { Open(); }
};

class BtnMenuInventory : public MenuButton<BtnMenuInventory, LobbyMenu::Inventory> {
 public:
  VYR_COMPONENT(BtnMenuInventory, Component, MessageOpenInventoryWindow);
  void MessageOpenInventoryWindow() { Open(); }
};

class BtnMenuQuest : public MenuButton<BtnMenuQuest, LobbyMenu::Quest> {
 public:
  VYR_COMPONENT(BtnMenuQuest, Component, MessageOpenQuestWindow);
  void MessageOpenQuestWindow() { Open(); }
};

class BtnMenuShop : public MenuButton<BtnMenuShop, LobbyMenu::Shop> {
 public:
  VYR_COMPONENT(BtnMenuShop, Component, MessageOpenShopWindow);
  void MessageOpenShopWindow() { Open(); }
};
