/*
 * Tests typed text and explains a refusal in a dialog, so callers need only stop on false.
 */
#include "social/typed_text.hpp"

#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"

bool AcceptsTypedText(std::string_view text, TextKind kind) {
  // The helper answers true when it finds a forbidden character, hence the negation.
  if (!GlobalMethod::CheckingSpecialText(text, static_cast<int>(kind))) return true;
  ConfirmBox::Notify(Localization("ConfirmBox/특수문자_사용불가"));
  return false;
}
