// The picker of a guild's flag.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_trigger.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"

struct FlagAttribute;

// One flag of the picker. It listens for trigger areas itself, so that its drawn part can be
// switched off and on as it moves through them.
class SelectFlagBox : public Component, public RectTriggerListener {
 public:
  VYR_COMPONENT(SelectFlagBox, Component, MessageSelectFlag);

  void Init(const FlagAttribute& flag);
  void MessageSelectFlag();
  void DestoryBox() { node().Destroy(); }

  // Null until Init. It points to a record owned elsewhere, and MessageSelectFlag passes it on
  // unchecked to the window, so Init has to come before a tap.
  const FlagAttribute* flagAttribute = nullptr;

 private:
  void OnRectEnter(RectTrigger& area) override;

  // Parent of the icon and the name, so hiding this one node takes both away.
  Child<> UI{this, "UI"};
  Child<Image> flagIcon{this, "UI/FlagIcon"};
  Child<Label> flagNameText{this, "UI/FlagNameText"};
};

// A single shared picker that does not remember who opened it: on a choice it looks at which form
// is visible.
class SelectFlagWindow : public PopupWindow {
 public:
  VYR_COMPONENT(SelectFlagWindow, PopupWindow);
  static inline Ref<SelectFlagWindow> instance;

  // Runs on attach, after which rows can reach the window through instance.
  void SetInstance() { instance = this; }
  void Init();
  void CreateFlagBox();
  // Hands the flag to the guild form that is shown, and closes.
  void SelectedFlag(const FlagAttribute* flagAttribute);

  // Filled by CreateFlagBox and emptied in OnHide.
  RowList<SelectFlagBox> selectFlagBoxList{this, "FlagList/SelectFlagBox"};

 private:
  void OnAttach() override { SetInstance(); }
  void OnHide() override;
};
