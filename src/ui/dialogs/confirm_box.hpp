// The common message and question box.
#pragma once

#include "ui/dialogs/dialog.hpp"

class ConfirmBox : public QuestionBox {
 public:
  VYR_COMPONENT(ConfirmBox, QuestionBox, SetInstance);
  static inline Ref<ConfirmBox> instance;

  ConfirmBox();
  void SetInstance() { instance = this; }

  // The two everyday forms, under the common title "ConfirmBox/안내". The text is already localised.
  static void Notify(const std::string& text, std::function<void()> onConfirm = {});
  // Unlike `Notify`, this acts however the box is closed.
  static void NotifyAndThen(const std::string& text, ExcuteFn then);
  static void Ask(const std::string& text, std::function<void()> onYes);
  static void Ask(const std::string& text, ExcuteFn excuteFn);

 private:
  void OnAttach() override;
};
