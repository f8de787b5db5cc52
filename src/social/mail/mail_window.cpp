#include "social/mail/mail_window.hpp"

#include "lobby/hud/main_scene_ui.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/mail.hpp"
#include "net/server_message.hpp"
#include "social/mail/find_user_window.hpp"
#include "social/mail/view_mail.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/mail_text.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/windows/lobby_menus.hpp"

void MailListItem::Init(const MsgStruct::MailInfo& mail) {
  mailInfo = mail;
  const MsgStruct::SYSTEMTIME& sent = mail.sendTime;
  titleText->SetText(GlobalMethod::ConvertTitle(mail));
  sendUserText->SetText(GlobalMethod::SendUserByType(mail.mailType, mail.titleText));
  sendDateText->SetText(Localization("Code/MailListItem_SendTime", sent.wYear, sent.wMonth, sent.wDay));
  mailIcon->SetSprite(GlobalMethod::IconFromMailType(mail.mailType));
  if (mail.isDelete == 0) MainSceneUI::instance->ShowNewIcon(mailIcon->node(), true);
}

void MailListItem::MessageClick() {
  if (ServerMessage::IsBeingRead(mailInfo.uID)) return;
  ViewMail::instance->Init(mailInfo);
  MainSceneUI::instance->ShowNewIcon(mailIcon->node(), false);
}

void MailWindow::OnAttach() {
  instance = this;
  Listen(Lobby::Opened(LobbyMenu::Mail), &MailWindow::Init);
  // An answer redraws the list, and leaves a mailbox that the player closed closed.
  Listen(ServerMessage::mailRead, [this] {
    if (IsActive()) Init();
  });
  Listen(ServerMessage::answerRefused, [this](Definition::Protocol answer) {
    if (answer == Definition::Protocol::RESULT_READ_MAIL && IsActive()) Init();
  });
  Listen(ServerMessage::signedIn, [this] {
    if (IsActive()) Init();
  });
}

void MailWindow::Init() {
  node().Show();
  std::vector<MsgStruct::MailInfo> mails = ValuesOf(ServerMessage::instance->mailInfoMap);
  std::erase_if(mails, [](const MsgStruct::MailInfo& mail) { return ServerMessage::IsBeingRead(mail.uID); });
  noMail->SetShown(mails.empty());
  itemList.Fill(mails, &MailListItem::Init);
  MainSceneUI::instance->RefreshNewIcon();
  MainSceneUI::instance->RefreshTodoIcon();
}

void MailWindow::MessageSendMail() { FindUserWindow::instance->Init(); }
