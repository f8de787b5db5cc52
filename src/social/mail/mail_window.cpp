#include "social/mail/mail_window.hpp"

#include <algorithm>

#include "lobby/hud/main_scene_ui.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/mail.hpp"
#include "net/server_message.hpp"
#include "social/mail/find_user_window.hpp"
#include "social/mail/view_mail.hpp"
#include "ui/dialogs/confirm_box.hpp"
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
  // A collect's answer redraws the list, and leaves a mailbox that the player closed closed. A mail that arrives only
  // lights the new marks: the list is what the player opened, and shows the mail once it is opened again.
  Listen(ServerMessage::mailRead, [this] {
    if (IsActive()) Init();
  });
  Listen(ServerMessage::answerRefused, [this](Definition::Protocol answer) {
    if (answer == Definition::Protocol::RESULT_READ_MAIL && IsActive()) Init();
  });
  Listen(ServerMessage::signedIn, [this] {
    if (IsActive()) Init();
  });
  // A collect that went down with the connection has no answer to come: its mail is shown again, and the player is
  // told why, since a link that stays dead brings no sign-in to redraw the list.
  Listen(ServerMessage::answersLost, [this] {
    if (!IsActive()) return;
    const bool isCollectLost = !std::ranges::all_of(beingCollected, ServerMessage::IsBeingRead);
    Init();
    if (isCollectLost) ConfirmBox::Notify(Localization("ConfirmBox/MailAnswerLost"));
  });
}

void MailWindow::Init() {
  node().Show();
  std::vector<MsgStruct::MailInfo> mails = ValuesOf(ServerMessage::instance->mailInfoMap);
  beingCollected.clear();
  std::erase_if(mails, [this](const MsgStruct::MailInfo& mail) {
    if (!ServerMessage::IsBeingRead(mail.uID)) return false;
    beingCollected.push_back(mail.uID);
    return true;
  });
  noMail->SetShown(mails.empty());
  itemList.Fill(mails, &MailListItem::Init);
  MainSceneUI::instance->RefreshNewIcon();
  MainSceneUI::instance->RefreshTodoIcon();
}

void MailWindow::MessageSendMail() { FindUserWindow::instance->Init(); }
