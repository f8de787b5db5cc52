// The player's account, with the ways to change its nickname and its portrait.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"

struct MonsterAttribute;

class UserInfoWindow : public LobbyWindow {
 public:
  VYR_COMPONENT(UserInfoWindow, LobbyWindow, MessageOpenLanguageWindow, MessageOpenChangeNicknameWindow,
                MessageChangeProfileIcon);

  // Picking a portrait in the other window reaches this one through here.
  static inline Ref<UserInfoWindow> instance;

  void Init();
  void LoadInfo();
  void MessageOpenLanguageWindow();
  void MessageOpenChangeNicknameWindow() { OpenInputWindow(); }
  void MessageChangeProfileIcon();
  // Static, so that the refusals of a nickname can pass it on as the step that follows the notice.
  static void OpenInputWindow();
  static void ChangeNickName(const std::string& chaneName);
  void ResultChangeNickname();
  // Takes the stage counted from 0; the method turns it into the number in the icon's name.
  void ChageProfileIcon(const MonsterAttribute& monsterAttribute, int enchantLv);

 private:
  void OnAttach() override;

  Child<Label> userInfoText{this, "UI/UserInfoText"};
  Child<Image> profileIcon{this, "UI/ProfileIcon"};
};

// One hero's portrait at one stage of enchanting.
class ChangeProfileIconBox : public Component {
 public:
  VYR_COMPONENT(ChangeProfileIconBox, Component, MessageSelectIcon);

  void Init(const MonsterAttribute& hero, int stage, bool isOwnHero);
  void MessageSelectIcon();

 private:
  // Null until Init, and MessageSelectIcon reads through it, so a box must be initialised before
  // it can be pressed.
  const MonsterAttribute* heroAttribute = nullptr;
  int enchantLv = 0;
  Child<Image> heroIcon{this, ""};
};

// Holds no choice of its own: a picked portrait is passed straight to UserInfoWindow and the
// window closes.
class ChangeProfileIconWindow : public PopupWindow {
 public:
  VYR_COMPONENT(ChangeProfileIconWindow, PopupWindow);

  static inline Ref<ChangeProfileIconWindow> instance;

  void Init();
  // The portraits that the player has earned come first.
  void RefreshIconList();
  void SelectIcon(int heroID, int enchantLv);

 private:
  void OnAttach() override { instance = this; }
  // Drops the rows, so a hidden window keeps no boxes pointing at heroes.
  void OnHide() override;

  RowList<ChangeProfileIconBox> changeProfileIconBoxList{this, "UI/ItemListView/ItemListTr/ChangeProfileIconBox"};
};
