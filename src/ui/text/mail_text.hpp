// What a mail shows: system mails carry an event id and arguments in place of text.
#pragma once

#include <string>

#include "wire/records/social.hpp"

namespace GlobalMethod {

bool IsGuildInvitation(const MsgStruct::MailInfo& mail);
// Equipment that a full bag could not take, which the server keeps in the mailbox.
bool IsKeptForFullBag(const MsgStruct::MailInfo& mail);

std::string SendUserByType(Definition::MailType mailType, const std::string& userName);
std::string ConvertTitle(const MsgStruct::MailInfo& mail);
std::string ConvertContent(const MsgStruct::MailInfo& mail);

}  // namespace GlobalMethod
