// The built-in twin of `ConfirmBox`, for the time before any content is downloaded. It lasts until its scene ends.
#pragma once

#include "ui/dialogs/dialog.hpp"

class TempConfirmBox : public QuestionBox {
 public:
  VYR_COMPONENT(TempConfirmBox, QuestionBox);

  TempConfirmBox();

  // Creates the box on first use.
  static Ref<TempConfirmBox> instance();
  static bool IsInit() { return static_cast<bool>(live); }

 private:
  void OnAttach() override { live = this; }

  static inline Ref<TempConfirmBox> live;
};
