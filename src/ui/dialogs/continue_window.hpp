// The offer to continue a lost battle, with the soul stones that are at stake.
#pragma once

#include "ui/dialogs/dialog.hpp"
#include "ui/windows/row_list.hpp"

class ContinueWindow : public Dialog {
 public:
  using ExcuteFn = AnswerFn;
  VYR_COMPONENT(ContinueWindow, Dialog, MessageYes, MessageNo);
  static inline Ref<ContinueWindow> instance;

  ContinueWindow();

  void Init(ExcuteFn excuteFn, const std::string& titleString, const std::string& contensString);
  // Leaves the window shown, since the purchase may yet fail.
  void MessageYes();
  void MessageNo();
  void CloseWindow() { node().Hide(); }

  ExcuteFn excuteFunction;

 private:
  void OnAttach() override { instance = this; }
  void OnBackKey() override { MessageNo(); }
  void Answer(QueryType answer) const;

  Child<Label> title;
  Child<Label> contensLabel;
  Child<> getableItems{this, "Window/GetableItems"};
  RowList<> itemBoxes{this, "Window/GetableItems/ItemBox"};
};
