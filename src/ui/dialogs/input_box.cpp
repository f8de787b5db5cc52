/*
 * Asks for one line of text and hands it to the callback once the player confirms.
 */
#include "ui/dialogs/input_box.hpp"

void InputBox::Init(ExcuteFn excuteFn, const std::string& titleString, const std::string& contensString,
                    TextInput::Kind contentType) {
  node().Show();
  excuteFunction = std::move(excuteFn);
  title->SetText(titleString);
  contensText->SetText(contensString);
  contentInputField->kind = contentType;
  // The prompt is reused, so the previous entry is cleared before the field takes focus.
  contentInputField->SetText("");
  contentInputField->Focus();
}

void InputBox::MessageConfirm() {
  node().Hide();
  // Both are copied, since the callback may open the prompt again.
  if (const ExcuteFn callback = excuteFunction) callback(std::string(contentInputField->text()));
}
