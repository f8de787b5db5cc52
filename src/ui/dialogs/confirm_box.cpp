#include "ui/dialogs/confirm_box.hpp"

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

void ConfirmBox::Notify(const std::string& text, std::function<void()> onConfirm) {
  NotifyAndThen(text, onConfirm ? OnYes(std::move(onConfirm)) : nullptr);
}

void ConfirmBox::NotifyAndThen(const std::string& text, ExcuteFn then) {
  instance->Init(std::move(then), BtnType::Confirm, Localization(commonTitle), text);
}

void ConfirmBox::Ask(const std::string& text, std::function<void()> onYes) { Ask(text, OnYes(std::move(onYes))); }

void ConfirmBox::Ask(const std::string& text, ExcuteFn excuteFn) {
  instance->Init(std::move(excuteFn), BtnType::YesOrNo, Localization(commonTitle), text);
}
