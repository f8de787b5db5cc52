#include "net/pushes.hpp"

#include <unordered_map>

#include "base/log.hpp"
#include "base/strings.hpp"
#include "content/global_propertie.hpp"
#include "net/connections.hpp"
#include "net/requests/chat.hpp"
#include "net/requests/guild.hpp"
#include "net/requests/guild_war.hpp"
#include "net/requests/mail.hpp"
#include "net/requests/modes.hpp"
#include "net/requests/session.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/mail_text.hpp"
#include "ui/windows/window_stack.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/chat.hpp"
#include "wire/messages/error.hpp"
#include "wire/messages/guild.hpp"
#include "wire/messages/mail.hpp"
#include "wire/messages/session.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;
using Definition::ChatType;
using Receiver = std::function<void(Nexo::buffer&)>;

// Waits for the answer that gave the piece, which may open a box of its own, and then for the player to close
// whatever box is up, so that the word is not lost under another. A scene on its way has no box yet.
Routine TellOfKeptEquipmentCo() {
  co_await Until([] {
    const bool isBoxFree = ConfirmBox::instance && !ConfirmBox::instance->node().IsShown();
    return GameSocket::instance().AwaitedAnswers().empty() && isBoxFree;
  });
  ConfirmBox::Notify(Localization("ConfirmBox/KeptInMailbox"));
}

// Several pieces kept by one answer are told of once.
void SendMail(const SEND_MAIL& push) {
  AddMail(push.mailInfo);
  if (GlobalMethod::IsKeptForFullBag(push.mailInfo) && !instance->TellOfKeptEquipmentCo_) {
    instance->TellOfKeptEquipmentCo_ = instance->Start(TellOfKeptEquipmentCo());
  }
}

void SendArenaSeasonReset(const SEND_ARENA_SEASON_RESET&) {
  ArenaInfo& arena = instance->arenaInfo;
  arena.SeasonScore = 0;
  arena.Grade = 0;
  arena.Exp = 0;
  arena.SeasonWinningstreak = 0;
}

// A player who stays for an unconfirmed end signs in again, so that the end, and all that was asked meanwhile, can go
// out. That signs out the device that took the account over, which the question says.
void SignInAgain() { GameSocket::instance().TakeBack(); }

// The server has signed this connection out, and refuses whatever it carries. The account plays on another device now,
// which any sign-in of ours would sign out in turn: nothing connects until the player chooses to stay.
void ResultKick(const RESULT_KICK&) {
  GameSocket::instance().YieldToAnotherDevice();
  // The common box comes with the content, and a kick may arrive before that has.
  const Ref<QuestionBox> box =
      ConfirmBox::instance ? Ref<QuestionBox>(ConfirmBox::instance) : TempConfirmBox::instance();
  const auto confirmed = [](QueryType) {
    GlobalMethod::QuitGame({.questionTerm = "ConfirmBox/QuitBeforeEndConfirmedTakenOver", .then = SignInAgain});
  };
  box->Init(confirmed, BtnType::Confirm, Localization("ConfirmBox/안내"), Localization("ErrorCode/SERVER_DISCONNECT"));
}

void SendGuildPermission(const SEND_GUILD_PERMISSION& push) { ApplyGuildPermission(push.guildUserInfo); }

void RefreshEnableContents(const REFRESH_ENABLE_CONTENTS& push) { instance->enableContentMap = push.enableContentMap; }

// Players choose the type of their lines, so their markup and breaks go before a type can lend them any weight.
void ResultSendChattingMsg(const SEND_CHATTING_MSG& push) {
  chatLinePosted.Raise(PlayersWords(push.SendMsg), ChatType::UserChat);
}
void ResultNewSendChattingMsg(const SEND_NEW_CHATTING_MSG& push) {
  chatLinePosted.Raise(PlayersWords(push.sendMsg), push.chatType);
}
void ResultNoticeMsg(const SEND_NOTICE_MSG& push) { chatLinePosted.Raise(push.sendMsg, ChatType::Notice); }

void ResultErrorMsgCB(QueryType queryType) {
  if (queryType != QueryType::Yes) return;
  if (instance->errorCode == Definition::ErrorCode::SERVER_DISCONNECT) return GlobalMethod::QuitGame();
  const Ref<GlobalPropertie> context = GlobalPropertie::instance;
  if (context && context->mode != Definition::Mode::MainScene) context->LoadScene(Definition::Mode::MainScene);
}

// A charge that the client's count allowed was refused, so that count is stale. Only a sign-in tells the purse, whose
// medals and stamina go stale as its gold and crystals do.
bool SaysThePurseIsStale(Definition::ErrorCode error) {
  using enum Definition::ErrorCode;
  return error == ACCOUNT_NOT_ENOUGH_CRYSTAL || error == ACCOUNT_NOT_ENOUGH_GOLD || error == ACCOUNT_NOT_ENOUGH_MEDAL ||
         error == ACCOUNT_NOT_ENOUGH_STAMINA;
}

// A survival continue that is refused ends the run, whose result then shows and has its own way home.
bool IsSettledInBattle(Protocol answer, Definition::ErrorCode errorCode) {
  return answer == Protocol::RESULT_CONTINUE_SURVIVAL && errorCode != Definition::ErrorCode::SERVER_DISCONNECT;
}

void ResultErrorMsg(const SMESSAGE_ERROR& error) {
  // A collect asked again after a loss, for a mail that the first collect took: the sign-in has shown the gift.
  const bool isCollectedAlready = error.ErrorCmdCommand == Protocol::RESULT_READ_MAIL &&
                                  error.errorCode == Definition::ErrorCode::NOT_HAVE_MAIL &&
                                  CollectsMailGone(error.packetUniqueID);
  GameSocket::instance().RemoveResultAndResendList(error.packetUniqueID, error.ErrorCmdCommand);
  GameSocket::instance().SendToServer();
  if (isCollectedAlready) {
    Log::Info("A collect of a mail that the sign-in showed collected was refused; it is taken as done");
    return answerRefused.Raise(error.ErrorCmdCommand);
  }

  const std::string name = EnumName(error.errorCode);
  const std::string text = GlobalMethod::OptionalLocalization("ErrorCode/" + name);
  const bool isSettledInBattle = IsSettledInBattle(error.ErrorCmdCommand, error.errorCode);
  const auto close = [isSettledInBattle](QueryType queryType) {
    if (!isSettledInBattle) ResultErrorMsgCB(queryType);
  };
  TempConfirmBox::instance()->Init(close, BtnType::Confirm, "Error", text.empty() ? name : text);
  instance->errorCode = error.errorCode;
  if (error.ErrorCmdCommand == Protocol::RESULT_ENTER_BOSS_RAID &&
      error.errorCode == Definition::ErrorCode::NOT_HAVE_BOSS) {
    ForgetOpenRaid();
  }
  answerRefused.Raise(error.ErrorCmdCommand);
  if (SaysThePurseIsStale(error.errorCode) && GameSocket::instance().IsLogin) RequestAccountLogin();
}

template <class Message>
std::pair<const Protocol, Receiver> Entry(void (*handler)(const Message&)) {
  return {Message::protocol, Reading<Message>(handler)};
}

std::unordered_map<Protocol, Receiver>& Receivers() {
  static std::unordered_map<Protocol, Receiver> receivers = {
      Entry(SendMail),
      Entry(SendArenaSeasonReset),
      Entry(ResultKick),
      Entry(SendGuildPermission),
      Entry(ResultGuildWarInfo),
      Entry(RefreshEnableContents),
      Entry(ResultSendChattingMsg),
      Entry(ResultNewSendChattingMsg),
      Entry(ResultNoticeMsg),
      Entry(ResultErrorMsg),
  };
  return receivers;
}

}  // namespace

void StaticOnMessage(Nexo::buffer message) {
  const auto receiver = Receivers().find(Protocol{message.get_front<uint32_t>(SMESSAGE_HEAD::commandPosition)});
  if (receiver != Receivers().end()) receiver->second(message);
}

void RegisterReceiver(Protocol protocol, Receiver receiver) { Receivers()[protocol] = std::move(receiver); }

}  // namespace ServerMessage
