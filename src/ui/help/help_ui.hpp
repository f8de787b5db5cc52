// The help pages, and the small card that explains one thing. Both are made on first use, and ignore the back key.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/opacity.hpp"
#include "engine/ui/scroll_view.hpp"

// A window with one page visible at a time. `Init` opens it with a sound, while the handlers of
// the page buttons go straight to `OpenNSetPosition` and so switch silently.
class HelpUI : public Component {
 public:
  // `Init` checks the range from `Control` to `FAQ`, so a new page belongs between them. It also
  // needs a content node of its own name and a button with "Btn" in front of it.
  VYR_NESTED_ENUM(Page, int, Control, Hero, Item, Mode, FAQ)
  VYR_COMPONENT(HelpUI, Component, MessageControl, MessageHero, MessageItem, MessageMode, MessageFAQ, MessageClose);

  static inline Ref<HelpUI> instance;

  // Called by the loader right after creation; until then `instance` is empty.
  void SetInstance() { instance = this; }
  void Init(Page page);
  void MessageControl() { Start(OpenNSetPosition(Page::Control)); }
  void MessageHero() { Start(OpenNSetPosition(Page::Hero)); }
  void MessageItem() { Start(OpenNSetPosition(Page::Item)); }
  void MessageMode() { Start(OpenNSetPosition(Page::Mode)); }
  void MessageFAQ() { Start(OpenNSetPosition(Page::FAQ)); }
  void MessageClose();

 private:
  // Needs a frame to finish, so it has to be started as a routine.
  Routine OpenNSetPosition(Page page);
  static void SetButton(Node& button, bool isSelected);

  Child<> buttons{this, "UI/BtnGroup"};
  Child<ScrollView> myScrollRect{this, "UI/ItemListView/"};
  // The parent of the page nodes; its opacity hides all of them at once during layout.
  Child<Opacity> canvasGroup{this, "UI/ItemListView/Contents"};
};

class HelpButton : public Component {
 public:
  VYR_COMPONENT(HelpButton, Component, page, MessageClick);

  void MessageClick();

 private:
  HelpUI::Page page{};
};

// A battle stands still while it is shown.
class MiniHelpUI : public Component {
 public:
  // `Init` tests for `AccountLv` alone, so another value added here would show the stage quest
  // text.
  VYR_NESTED_ENUM(Type, int, AccountLv, StageQuest)
  VYR_COMPONENT(MiniHelpUI, Component, MessageClose);

  static inline Ref<MiniHelpUI> instance;

  void SetInstance() { instance = this; }
  void Init(Type type);
  void MessageClose();

 private:
  Routine PauseCo();

  Child<Label> titleText{this, "UI/TitleText"};
  Child<Label> contentText{this, "UI/ItemListView/Contents/Control/ContentText"};
  Child<Image> contentImage{this, "UI/ItemListView/Contents/Control/ContentImage"};
  // Kept so that opening the card again restarts the pause instead of running a second one.
  RoutineHandle pausing;
};

class MiniHelpButton : public Component {
 public:
  VYR_COMPONENT(MiniHelpButton, Component, type, MessageClick);

  void MessageClick();

 private:
  MiniHelpUI::Type type{};
  // Set while this button's load runs, which is what blocks a second click.
  RoutineHandle loading;
};

namespace GlobalMethod {
// Needs `GlobalMethod::instance`, which runs the load and is not tested for null.
void LoadHelpUI(HelpUI::Page page);
}
