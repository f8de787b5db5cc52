// The bases of windows. A window is authored hidden, and a typical one is no more than this:
//
//   class MailWindow : public LobbyWindow {
//    public:
//     VYR_COMPONENT(MailWindow, LobbyWindow);
//     static inline Ref<MailWindow> instance;
//
//     void Init() {
//       node().Show();
//       rows.Fill(Mails(), &MailRow::Init);
//     }
//
//    private:
//     void OnAttach() override { instance = this; }
//
//     RowList<MailRow> rows{this, "List/Row"};
//   };
//
// A window that overrides `OnShow` or `OnHide` calls its base's first.
#pragma once

#include "engine/scene/component.hpp"
#include "ui/windows/window_stack.hpp"

// Is on the close stack while it is shown. It plays no opening effect of its own.
class VyrWindow : public Component {
 public:
  VYR_COMPONENT(VyrWindow, Component, MessageClose);

  // The close button and the back key.
  virtual void MessageClose();

 protected:
  void OnShow() override;
  void OnHide() override;
};

// Also plays the opening effect whenever it is shown.
class PopupWindow : public VyrWindow {
 protected:
  void OnShow() override;
};

// A menu of the lobby, which is told when it closes.
class LobbyWindow : public PopupWindow {
 public:
  static inline Signal<> closed;

  void MessageClose() override;
};

// A window of `GlobalUI`, which can open in any scene.
class SharedWindow : public VyrWindow {
 public:
  void MessageClose() override;

 protected:
  void OnShow() override;
};
