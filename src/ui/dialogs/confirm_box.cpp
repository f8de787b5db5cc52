/*
 * Puts common notices and questions to the player through one shared box. The static methods all
 * go through `instance`, so `SetInstance` must have run before the first call, and each call
 * replaces what the box was asking.
 */
#include "ui/dialogs/confirm_box.hpp"

#include "engine/services/opener.hpp"

#include "ui/text/localization.hpp"

namespace {

constexpr const char* commonTitle = "ConfirmBox/안내";

}  // namespace

ConfirmBox::ConfirmBox()
    : QuestionBox(Voice::Audible, {.title = "Window/Title/TitleText",
                                   .contents = "Window/Content/ContentText",
                                   .yes = "Window/Button/BtnYes",
                                   .no = "Window/Button/BtnNo",
                                   .confirm = "Window/Button/BtnConfirm"}) {}

// The box of the scene's shared windows tells the player when a page or mail found nothing to open it.
void ConfirmBox::OnAttach() {
  QuestionBox::OnAttach();
  Listen(Opener::failed, [this](const std::string&) {
    // Several boxes may be listening, and only the registered one reports the failure, so the
    // player sees one notice.
    if (instance == this) Notify(Localization("ConfirmBox/OpenerMissing"));
  });
}

void ConfirmBox::Notify(const std::string& text, std::function<void()> onConfirm) {
  // An empty `onConfirm` is passed on as no callback instead of being wrapped, and `Answer` then
  // skips it.
  NotifyAndThen(text, onConfirm ? OnYes(std::move(onConfirm)) : nullptr);
}

void ConfirmBox::NotifyAndThen(const std::string& text, ExcuteFn then) {
  instance->Init(std::move(then), BtnType::Confirm, Localization(commonTitle), text);
}

void ConfirmBox::Ask(const std::string& text, std::function<void()> onYes) { Ask(text, OnYes(std::move(onYes))); }

void ConfirmBox::Ask(const std::string& text, ExcuteFn excuteFn) {
  instance->Init(std::move(excuteFn), BtnType::YesOrNo, Localization(commonTitle), text);
}
