/*
 * Keeps the player's mail, collects its rewards, and sends mail to other players. A collect notes
 * the mail's uid in `mailsBeingRead` before asking; the answer stores the rewards, then drops both
 * the mail and the note, and only then tells the window.
 */
#include "net/requests/mail.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "net/connections.hpp"
#include "net/lobby_signals.hpp"
#include "net/request.hpp"
#include "net/requests/outcomes.hpp"
#include "net/server_message.hpp"
#include "ui/player/wallet.hpp"
#include "wire/messages/mail.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;

void ResultReadMail(const RESULT_READ_MAIL& answer) {
  // The currencies in the answer are new totals that overwrite the held ones, not amounts to add.
  GlobalMethod::SetGold(answer.gold);
  GlobalMethod::SetCrystal(answer.crystal);
  SyncStamina(answer.stamina, answer.refreshStaminaTime);
  GlobalMethod::SetMedal(answer.medal);
  std::ranges::for_each(answer.itemInfoList, StoreItem);
  std::ranges::for_each(answer.runeInfoList, StoreRune);
  instance->mailInfoMap.erase(answer.mailUID);
  std::erase(instance->mailsBeingRead, answer.mailUID);
  mailRead.Raise();
}

void ResultSendMailUser(const RESULT_SEND_MAIL_USER&) { mailSent.Raise(); }

void ResultSearchUser(const RESULT_SEARCH_USER& answer) { usersFound.Raise(answer.userInfoList); }

}  // namespace

void AddMail(const MailInfo& mailInfo) {
  // A uid that is already held keeps its first record and raises no mark.
  if (instance->mailInfoMap.try_emplace(mailInfo.uID, mailInfo).second) newMarksChanged.Raise();
}

std::string ReadMarkKey(int64_t mailUID) { return "ReadMail" + std::to_string(mailUID); }

void ReadMail(int64_t mailUID) {
  if (IsBeingRead(mailUID)) return;
  // Noted before the request goes out, so that a second call for the same mail can find it.
  instance->mailsBeingRead.push_back(mailUID);
  Ask(REQUEST_READ_MAIL{.mailUID = mailUID}, ResultReadMail);
}

bool IsBeingRead(int64_t mailUID) {
  return IsAwaitedFor(instance->mailsBeingRead, RESULT_READ_MAIL::protocol, mailUID);
}

bool CollectsMailGone(int64_t packetUniqueID) {
  return GameSocket::instance().HoldsRequest([&](const AnyMessage& request) {
    // The order of the tests matters: the body is decoded as a mail request only once the protocol
    // is known to match.
    return request->packetUniqueID == packetUniqueID && request.Is(REQUEST_READ_MAIL::protocol) &&
           !instance->mailInfoMap.contains(request->ToByte().extract<REQUEST_READ_MAIL>().mailUID);
  });
}

void RequestSendMailUser(int64_t receiverUserUID, const std::string& contents) {
  AskOnce(REQUEST_SEND_MAIL_USER{.receiverUserUID = receiverUserUID, .contents = contents}, ResultSendMailUser);
}

void SearchUser(const std::string& nickName) { Ask(REQUEST_SEARCH_USER{.nickName = nickName}, ResultSearchUser); }

}  // namespace ServerMessage
