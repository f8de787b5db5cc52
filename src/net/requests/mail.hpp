// Reading and writing mail, and finding a player to write to.
#pragma once

#include "base/signal.hpp"
#include "wire/records/account.hpp"
#include "wire/records/social.hpp"

namespace ServerMessage {

// Keeps a mail that is new.
void AddMail(const MsgStruct::MailInfo& mailInfo);

// The preference in which the device remembers that a mail was opened.
std::string ReadMarkKey(int64_t mailUID);

// Takes the mail's rewards, once: a mail whose reading is on its way is not asked for again.
void ReadMail(int64_t mailUID);
// Until the answer comes, or the request is refused or lost; the mailbox leaves such a mail out meanwhile.
bool IsBeingRead(int64_t mailUID);
// Whether the request with this id collects a mail that the player state no longer holds. Only a sign-in drops a mail
// whose collect is still awaited: the server had carried out an earlier collect of it, whose answer was lost, and the
// sign-in brought what it gave. The server's refusal of such a collect has nothing to tell the player.
bool CollectsMailGone(int64_t packetUniqueID);
// The rewards are stored and the mail is gone; the mail window rebuilds its list.
inline Signal<> mailRead;

void RequestSendMailUser(int64_t receiverUserUID, const std::string& contents);
// The writing window confirms it.
inline Signal<> mailSent;

void SearchUser(const std::string& nickName);
inline Signal<const std::vector<MsgStruct::UserInfoSimple>&> usersFound;

}  // namespace ServerMessage
