/*
 * Gives the modal dialogs their back key, their sounds and the shared question logic. Showing a
 * dialog registers its back action and hiding it removes that again, so the two must stay paired.
 */
#include "ui/dialogs/dialog.hpp"

#include "content/sound/sound_manager.hpp"
#include "engine/ui/label.hpp"
#include "ui/windows/window_stack.hpp"

void Dialog::OnShow() {
  GlobalMethod::RegisterMoveBack(node(), [self = Ref<Dialog>(this)] { self->OnBackKey(); });
  if (voice == Voice::Audible) SoundManager::PlayUISound(SoundManager::UI::Open);
}

void Dialog::OnHide() {
  GlobalMethod::RemoveUiCloseStack(node());
  if (voice == Voice::Audible) SoundManager::PlayUISound(SoundManager::UI::Close);
}

QuestionBox::QuestionBox(Voice voice, Paths paths)
    : Dialog(voice),
      title(this, paths.title),
      contensLabel(this, paths.contents),
      btnYes(this, paths.yes),
      btnNo(this, paths.no),
      btnConfirm(this, paths.confirm) {}

void QuestionBox::Init(ExcuteFn excuteFn, BtnType type, const std::string& titleString,
                       const std::string& contensString) {
  btnType = type;
  node().Show();
  excuteFunction = std::move(excuteFn);
  title->SetText(titleString);
  contensLabel->SetText(contensString);

  const bool isQuestion = type == BtnType::YesOrNo;
  btnYes->SetShown(isQuestion);
  btnNo->SetShown(isQuestion);
  btnConfirm->SetShown(!isQuestion);
}

std::optional<QuestionBox::Asked> QuestionBox::Asking() const {
  // A hidden box still holds its last callback and texts, so visibility decides whether a question
  // is open.
  if (!node().IsShown()) return std::nullopt;
  return Asked{excuteFunction, btnType, title->text(), contensLabel->text()};
}

// Back declines a question, but a notice has no other answer than Confirm and so reports Yes.
void QuestionBox::OnBackKey() { Answer(btnType == BtnType::YesOrNo ? QueryType::No : QueryType::Yes); }

void QuestionBox::Answer(QueryType answer) {
  const ExcuteFn callback = excuteFunction;  // it may well ask the next question
  // Hiding comes first, or it would close a question that the callback has just put in this same
  // box.
  node().Hide();
  if (callback) callback(answer);
}
