/*
 * Writes a letter to one receiver and sends it. Each Init starts with an empty text, MessageSend
 * checks and sends it, and the window stays open until the mailSent signal brings a notice, whose
 * dismissal closes it.
 */
#include "social/mail/write_mail_window.hpp"

#include "base/utf16.hpp"
#include "net/requests/mail.hpp"
#include "social/typed_text.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"

void WriteMailWindow::OnAttach() {
  instance = this;
  Listen(ServerMessage::mailSent, &WriteMailWindow::ResultSendMailUser);
}

void WriteMailWindow::Init(const MsgStruct::UserInfoSimple& receiver) {
  userInfo = receiver;
  node().Show();
  contentsInputField->SetText("");
  recipient->SetText(Format("{0} <color=#E3CAB4FF>{1}</color>", Localization("Basic/Recipient"), receiver.nickName));
  // Brings the counter back to zero along with the text that was just cleared.
  MessageSetCount();
}

void WriteMailWindow::Init(int64_t receiverUID, const std::string& receiverName) {
  // For callers that know just the uid and the name; the record's other fields keep their
  // defaults.
  Init({.userUID = receiverUID, .nickName = receiverName});
}

void WriteMailWindow::MessageSetCount() {
  // Counts UTF-16 units, not bytes or visible characters: a Hangul syllable is 1, an emoji beyond
  // the basic plane 2.
  textCount->SetText(Format("{0} / {1}", Utf16Length(contentsInputField->text()), Definition::MAX_MAIL_CONTENTS_SIZE));
}

void WriteMailWindow::MessageSend() {
  const std::string& letter = contentsInputField->text();
  if (AcceptsTypedText(letter, TextKind::Letter)) ServerMessage::RequestSendMailUser(userInfo.userUID, letter);
}

void WriteMailWindow::ResultSendMailUser() {
  // The notice may outlast the window, so the Ref is tested before closing.
  const AnswerFn close = [self = Ref<WriteMailWindow>(this)](QueryType) {
    if (self) self->MessageClose();
  };
  ConfirmBox::NotifyAndThen(Localization("ConfirmBox/SendMailToUser", userInfo.nickName), close);
}
