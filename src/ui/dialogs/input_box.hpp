// The prompt for one line of text.
#pragma once

#include "engine/ui/text_input.hpp"
#include "ui/dialogs/dialog.hpp"

// Passes on the typed text instead of a yes or no, so it derives from `Dialog` and not from
// `QuestionBox`.
class InputBox : public Dialog {
 public:
  using ExcuteFn = std::function<void(const std::string&)>;
  VYR_COMPONENT(InputBox, Dialog, SetInstance, MessageConfirm, MessageClose);
  static inline Ref<InputBox> instance;

  InputBox() : Dialog(Voice::Audible) {}
  void SetInstance() { instance = this; }

  void Init(ExcuteFn excuteFn, const std::string& titleString, const std::string& contensString,
            TextInput::Kind contentType = TextInput::Kind::Line);
  void MessageConfirm();
  // Without the callback.
  void MessageClose() { node().Hide(); }

  // Stays set after the prompt closes, until the next `Init` replaces it.
  ExcuteFn excuteFunction;

 private:
  // The back key cancels, so typed text is never sent by it.
  void OnBackKey() override { MessageClose(); }

  Child<Label> title{this, "UI/Title"};
  Child<Label> contensText{this, "UI/ContensText"};
  Child<TextInput> contentInputField{this, "UI/ContentInputField"};
};
