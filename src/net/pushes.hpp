// Messages that the servers send unasked, their refusals among them.
#pragma once

#include <functional>

#include "net/request.hpp"

namespace ServerMessage {

// Hands a message that no request awaited to the receiver of its protocol id. Without one it is ignored.
void StaticOnMessage(Nexo::buffer message);

// Sets the receiver of an id for the rest of the process. This is how the battle gets its relayed actions.
void RegisterReceiver(Definition::Protocol protocol, std::function<void(Nexo::buffer&)> receiver);

template <class Message>
void RegisterReceiver(void (*handler)(const Message&)) {
  RegisterReceiver(Message::protocol, Reading<Message>(handler));
}

}  // namespace ServerMessage
