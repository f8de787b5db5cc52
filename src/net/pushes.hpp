// Messages that the servers send unasked, their refusals among them.
#pragma once

#include <functional>

#include "base/signal.hpp"
#include "net/request.hpp"

namespace ServerMessage {

// Hands a message that no request awaited to the receiver of its protocol id. Without one it is ignored.
void StaticOnMessage(Nexo::buffer message);

// The answer that will not come, for whoever has acted ahead of it. The refusal shows its own dialog.
inline Signal<Definition::Protocol> answerRefused;
// A connection ended with answers still due on it; the requests are gone, and the connection is made again.
inline Signal<> answersLost;

// Sets the receiver of an id for the rest of the process. This is how the battle gets its relayed actions.
void RegisterReceiver(Definition::Protocol protocol, std::function<void(Nexo::buffer&)> receiver);

template <class Message>
void RegisterReceiver(void (*handler)(const Message&)) {
  RegisterReceiver(Message::protocol, Reading<Message>(handler));
}

}  // namespace ServerMessage
