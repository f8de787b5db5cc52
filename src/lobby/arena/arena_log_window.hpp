// The player's grade and latest battles, in either ladder.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/records/arena.hpp"

// One past battle: the rival, the outcome and the rival's deck.
class VsUserBox : public Component {
 public:
  VYR_COMPONENT(VsUserBox, Component);

  void Init(const MsgStruct::VsUserInfo& vsUserInfo);

 private:
  Child<Image> profileIcon{this, "ProfileIcon"};
  Child<Label> nameText{this, "NameText"};
  // Init sets all three each time, so a row can be filled again without an old result staying
  // visible.
  Child<> text_Win{this, "Text_Win"};
  Child<> text_Defeat{this, "Text_Defeat"};
  Child<> text_Defense{this, "Text_Defense"};
};

// Opened by the arrival of a log and not by a tap, since Init shows the node itself.
class ArenaLogWindow : public PopupWindow {
 public:
  VYR_COMPONENT(ArenaLogWindow, PopupWindow);
  static inline Ref<ArenaLogWindow> instance;

  // The list comes oldest first, and is shown newest first.
  void Init(Definition::Mode mode, const std::vector<MsgStruct::VsUserInfo>& latestBattleInfoList);
  // Called when the window hides, so rows exist only while it is open.
  void DestoryVsUserBoxList() { vsUserBoxList.Clear(); }

 private:
  void OnAttach() override;
  void OnHide() override;
  // The experience is counted within the grade, against the goal in that grade's table row.
  void ShowGrade(int grade, int exp);

  Child<Label> userName{this, "Info/UserName"};
  Child<Label> statTxt{this, "Info/StatTxt"};
  Child<Label> statValueTxt{this, "Info/StatValueTxt"};
  Child<Image> gradeIcon{this, "Info/GradeIcon"};
  Child<Image> levelSlider{this, "Info/ExpSliderGroup/LevelSlider"};
  Child<Label> levelCount{this, "Info/ExpSliderGroup/LevelCount"};
  RowList<VsUserBox> vsUserBoxList{this, "LatestBattle/ItemListView/ItemListTr/VsUserBox"};
};
