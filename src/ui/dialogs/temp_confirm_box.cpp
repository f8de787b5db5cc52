/*
 * Names the nodes that the question box works with and creates the box on demand.
 */
#include "ui/dialogs/temp_confirm_box.hpp"

TempConfirmBox::TempConfirmBox()
    : QuestionBox(Voice::Silent, {.title = "UI/Title",
                                  .contents = "UI/Text",
                                  .yes = "UI/BtnYes",
                                  .no = "UI/BtnNo",
                                  .confirm = "UI/BtnConfirm"}) {}

Ref<TempConfirmBox> TempConfirmBox::instance() {
  // The result of `Instantiate` is not needed, because the new box puts itself into `live` in
  // `OnAttach`.
  if (!live) Instantiate(Template{"TempConfirmBox"});
  return live;
}
