// The lobby's header and menu. Every lobby window is its child, and every menu opens through `OpenWindow`.
// ui/windows/lobby_menus.hpp tells how a window joins it.
#pragma once

#include "engine/scene/component.hpp"
#include "ui/dialogs/query_type.hpp"
#include "ui/lobby_menu.hpp"

class Camera;
class Image;
class Label;
class MainSceneHero;

class MainSceneUI : public Component {
 public:
  using Menu = LobbyMenu;
  VYR_COMPONENT(MainSceneUI, Component, windows, toDoIcon, newIcon, MessageOpenHuntWindow, MessageOpenBattle,
                MessageOpenMail, MessageOpenChat, MessageOpenUserInfoWindow, MessageOpenLanguageWindow,
                MessageOpenQuestWindow, MessageOpenOption, MessageOpenCafe, MessageOpenLeaderBoard,
                MessageOpenAchievement, MessageBgBlackClose);
  static inline Ref<MainSceneUI> instance;
  static inline bool isOpenNaverCafe = false;  // the notice page has had its turn in this process

  MainSceneUI();

  void OpenWindow(Menu menu, int stageID = 0, const std::string& bubbleIconName = "");
  void CloseWindow() { isWindowOn = false; }
  void OpenInventoryCB(QueryType queryType);

  // Repaints the header, and opens the menu that a battle asked to return to.
  void InitUserInfo();
  void RefreshProfileIcon();

  void RefreshNewIcon();
  void RefreshTodoIcon();
  // Give the button its badge, or take it away.
  void ShowNewIcon(Node& btnTr, bool isShow) const;
  void ShowToDoIcon(Node& btnTr, bool isShow) const;
  static bool IsNewMail();
  static bool IsNewAchiveQuest();
  static bool IsNewDayQuest();
  static bool IsNewBattle();
  static bool HaveSoulBoxKey();

  static int GetAllHerosExp();

  void MessageOpenHuntWindow() { OpenWindow(Menu::Hunt); }
  void MessageOpenBattle() { OpenWindow(Menu::Battle); }
  void MessageOpenMail() { OpenWindow(Menu::Mail); }
  void MessageOpenChat() { OpenWindow(Menu::Chat); }
  void MessageOpenUserInfoWindow() { OpenWindow(Menu::UserInfo); }
  void MessageOpenLanguageWindow() { OpenWindow(Menu::Language); }
  void MessageOpenQuestWindow() { OpenWindow(Menu::Quest); }
  void MessageOpenOption() { OpenWindow(Menu::Option); }
  void MessageOpenCafe();
  void MessageOpenLeaderBoard();
  void MessageOpenAchievement();
  void MessageBgBlackClose();

  Ref<Image> BgBlack() const { return bgBlack; }

  Template toDoIcon;
  Template newIcon;
  bool isWindowOn = false;

 private:
  void OnAttach() override;
  void OnCreate() override;
  void OnFrame() override;

  void OfferNotice();
  void OpenReturnMenu();
  void PickHero();

  std::vector<Template> windows;

  Child<Label> accountId;
  Child<> btnMail{this, "Up/BtnMail"};
  Child<> btnHunt{this, "BtnHunter"};
  Child<> btnBattle{this, "BtnBattle"};
  Child<> btnCafe{this, "Up/BtnCafe"};
  Child<Image> bgBlack;
  Child<Image> profileIcon;
  Child<> btnLeaderBoard{this, "Up/BtnLeaderBoard"};
  Child<> btnAchievement{this, "Up/BtnAchievement"};
  Child<Camera> uICamera;

  Ref<MainSceneHero> SelectedHero;  // the model that is being turned
  Ref<MainSceneHero> previousSelectedHero;
  float previousXPos = 0;
  float previousHitTime = 0;
};
