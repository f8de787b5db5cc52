// What travels with a socket operation: a message of any class, and the token that names the operation's socket.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>

#include "wire/message.hpp"

namespace ServerMessage {
enum class ServerType { None, LoginServer, GameServer, ChatServer, GuildChatServer };
}

// Keeps a message whole, whatever its class, so that it can be serialised when its turn comes.
class AnyMessage {
 public:
  template <std::derived_from<MsgStruct::SMESSAGE_HEAD> Message>
  AnyMessage(Message message) : head(std::make_shared<Message>(std::move(message))) {}

  const MsgStruct::SMESSAGE_HEAD* operator->() const { return head.get(); }
  bool Is(Definition::Protocol protocol) const { return head->cmdCommand == protocol; }

 private:
  std::shared_ptr<const MsgStruct::SMESSAGE_HEAD> head;
};

struct SocketMessage {
  int socket = 0;  // which of its connection's sockets, counting from 1
  std::optional<AnyMessage> msgToSend;
  ServerMessage::ServerType sendServerString = ServerMessage::ServerType::None;
  Definition::Protocol resultProtocol = Definition::Protocol::NULL_REQUEST;
  std::function<void()> waitCallBackFn;
};
