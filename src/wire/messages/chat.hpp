// Rooms and lines of the chat server, and the history that the game server keeps.
#pragma once

#include "wire/definition/social.hpp"
#include "wire/message.hpp"
#include "wire/records/social.hpp"

namespace MsgStruct {

struct REQUEST_CHATTING_ROOM_ENTER
    : Request<REQUEST_CHATTING_ROOM_ENTER, Protocol::REQUEST_CHATTING_ROOM_ENTER, shortMsgMaxLength> {
  uint32_t RoomNumber = 0;
  WIRE_FIELDS(RoomNumber)
};

struct RESULT_CHATTING_ROOM_ENTER
    : Result<RESULT_CHATTING_ROOM_ENTER, Protocol::RESULT_CHATTING_ROOM_ENTER, shortMsgMaxLength> {
  uint32_t RoomNumber = 0;
  WIRE_FIELDS(RoomNumber)
};

struct SEND_CHATTING_MSG : Push<SEND_CHATTING_MSG, Protocol::SEND_CHATTING_MSG, chatMsgMaxLength> {
  WireText SendMsg;
  WIRE_FIELDS(SendMsg)
};

// Travels both ways.
struct SEND_NEW_CHATTING_MSG : Push<SEND_NEW_CHATTING_MSG, Protocol::SEND_NEW_CHATTING_MSG, chatMsgMaxLength> {
  Definition::ChatType chatType{};
  WireText sendMsg;
  WIRE_FIELDS(chatType, sendMsg)
};

struct SEND_NOTICE_MSG : Push<SEND_NOTICE_MSG, Protocol::SEND_NOTICE_MSG, chatMsgMaxLength> {
  WireText sendMsg;
  WIRE_FIELDS(sendMsg)
};

struct REQUEST_SAVE_CHAT : Request<REQUEST_SAVE_CHAT, Protocol::REQUEST_SAVE_CHAT> {
  WireText chatString;
  Definition::ChatType chatType{};
  int32_t roomNumber = 0;
  WIRE_FIELDS(chatString, chatType, roomNumber)
};

struct REQUEST_LOAD_CHAT : Request<REQUEST_LOAD_CHAT, Protocol::REQUEST_LOAD_CHAT> {
  int32_t roomNumber = 0;
  WIRE_FIELDS(roomNumber)
};

// An answer, but built on the request base: reading one draws an id.
struct RESULT_LOAD_CHAT : Request<RESULT_LOAD_CHAT, Protocol::RESUTL_LOAD_CHAT> {
  WireList<ChatMsgInfo> chatMsgInfoList;
  WireList<ChatMsgInfo> guildChatMsgInfoList;
  WIRE_FIELDS(chatMsgInfoList, guildChatMsgInfoList)
};

}  // namespace MsgStruct
