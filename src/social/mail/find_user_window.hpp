// Finding a player to write to.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "ui/windows/row_list.hpp"
#include "wire/records/account.hpp"

// One player found. A tap hands the whole record to WriteMailWindow.
class FindUserBox : public Component {
 public:
  VYR_COMPONENT(FindUserBox, Component, MessageClick);

  void Init(const MsgStruct::UserInfoSimple& user);
  void MessageClick();
  void MyDestroy() { node().Destroy(); }

  // A copy, so the row does not depend on the answer's list once it is filled.
  MsgStruct::UserInfoSimple userInfo;

 private:
  Child<Image> emblemImage{this, "Face/Mask/Icon"};
  Child<Label> nameText{this, "NameText"};
};

// The back key does not close it.
class FindUserWindow : public Component {
 public:
  VYR_COMPONENT(FindUserWindow, Component, EnabelSearchInputField, MessageSearch, MessageClose);
  static inline Ref<FindUserWindow> instance;

  void Init();
  // Lets a search start only when the field holds some text.
  void EnabelSearchInputField();
  void MessageSearch();
  // Called by the usersFound signal that OnAttach listens to, not by MessageSearch.
  void ResultSearchUser(const std::vector<MsgStruct::UserInfoSimple>& userInfoList);
  void MessageClose();

  // Holds the players of an answer until the window closes.
  RowList<FindUserBox> boxList{this, "UserList/FindUserBox"};

 private:
  void OnAttach() override;

  Child<> btnSearch{this, "BtnSearch"};
  Child<TextInput> searchInputField{this, "SearchInputField"};
};
