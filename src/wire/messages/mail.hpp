// Receiving, opening and writing mail.
#pragma once

#include "wire/message.hpp"
#include "wire/records/account.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/social.hpp"
#include "wire/records/system_time.hpp"

namespace MsgStruct {

// Delivers mail to the player, opens it and sends mail to others. SEND_MAIL is a push, so it
// arrives without a request; the other structs come as request and reply. To write to someone, the
// sender searches by nickname, takes userUID from a UserInfoSimple in the reply and puts it in
// receiverUserUID, since mail is addressed by uid and not by name.
struct SEND_MAIL : Push<SEND_MAIL, Protocol::SEND_MAIL> {
  MailInfo mailInfo;
  WIRE_FIELDS(mailInfo)
};

struct REQUEST_READ_MAIL : Request<REQUEST_READ_MAIL, Protocol::REQUEST_READ_MAIL> {
  int64_t mailUID = 0;
  WIRE_FIELDS(mailUID)
};

struct RESULT_READ_MAIL : Result<RESULT_READ_MAIL, Protocol::RESULT_READ_MAIL> {
  int64_t mailUID = 0;
  int32_t gold = 0;
  int32_t crystal = 0;
  int32_t stamina = 0;
  int32_t medal = 0;
  SYSTEMTIME refreshStaminaTime;
  // wireEmpty makes an unset list present with no elements, whereas a plain WireList starts out
  // absent. A mail without items thus still carries a list.
  WireList<ItemInfo> itemInfoList = wireEmpty;
  WireList<RuneInfo> runeInfoList = wireEmpty;

  WIRE_FIELDS(mailUID, gold, crystal, stamina, medal, refreshStaminaTime, itemInfoList, runeInfoList)
};

struct REQUEST_SEARCH_USER : Request<REQUEST_SEARCH_USER, Protocol::REQUEST_SEARCH_USER> {
  WireText nickName;
  WIRE_FIELDS(nickName)
};

struct RESULT_SEARCH_USER : Result<RESULT_SEARCH_USER, Protocol::RESULT_SEARCH_USER> {
  WireList<UserInfoSimple> userInfoList;
  WIRE_FIELDS(userInfoList)
};

struct REQUEST_SEND_MAIL_USER : Request<REQUEST_SEND_MAIL_USER, Protocol::REQUEST_SEND_MAIL_USER> {
  int64_t receiverUserUID = 0;
  WireText contents;
  WIRE_FIELDS(receiverUserUID, contents)
};

struct RESULT_SEND_MAIL_USER : Result<RESULT_SEND_MAIL_USER, Protocol::RESULT_SEND_MAIL_USER> {};

}  // namespace MsgStruct
