// Mails and stored chat lines.
#pragma once

#include "wire/definition/shops.hpp"
#include "wire/definition/social.hpp"
#include "wire/records/system_time.hpp"
#include "wire/values.hpp"

namespace MsgStruct {

struct MailInfo {
  int64_t uID = 0;
  int64_t receiveUserUID = 0;
  Definition::MailType mailType{};
  int64_t evenID = 0;  // which event a system mail reports
  WireText titleText;
  WireText contentsText;
  SYSTEMTIME sendTime;
  int32_t isDelete = 0;
  WireList<Definition::RewardType> rewardType;  // the three lists run side by side
  WireList<int32_t> rewardID;
  WireList<int32_t> rewardCount;

  WIRE_FIELDS(uID, receiveUserUID, mailType, evenID, titleText, contentsText, sendTime, isDelete, rewardType, rewardID,
              rewardCount)
};

struct ChatMsgInfo {
  WireText chatString;
  Definition::ChatType chatType{};
  WIRE_FIELDS(chatString, chatType)
};

}  // namespace MsgStruct
