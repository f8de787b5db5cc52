// Messages that the servers send unasked, their refusals among them.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "base/signal.hpp"
#include "net/lobby_signals.hpp"
#include "net/request.hpp"

namespace ServerMessage {

// Hands a message that no request awaited to the receiver of its protocol id. Without one it is ignored.
void StaticOnMessage(Nexo::buffer message);

// The answer that will not come, for whoever has acted ahead of it. The refusal shows its own dialog.
inline Signal<Definition::Protocol> answerRefused;
// A connection ended with answers still due on it; the requests are gone, and the connection is made again.
inline Signal<> answersLost;

// For a window that greys the button of a request until its answer: gives the button back once that answer will not
// come, because the server refused the request, or because the connection lost it and the sign-in that follows has
// brought the records that the request may have changed. The subscriptions end with the window.
template <class Window>
void GiveBackUnanswered(Window& window, std::initializer_list<Definition::Protocol> answers,
                        std::function<void()> giveBack) {
  const std::vector<Definition::Protocol> awaited(answers);
  window.Listen(answerRefused, [&window, awaited, giveBack](Definition::Protocol refused) {
    if (window.IsActive() && std::ranges::find(awaited, refused) != awaited.end()) giveBack();
  });
  window.Listen(signedIn, [&window, awaited, giveBack] {
    if (window.IsActive() && std::ranges::none_of(awaited, IsAwaited)) giveBack();
  });
}

// Sets the receiver of an id for the rest of the process. This is how the battle gets its relayed actions.
void RegisterReceiver(Definition::Protocol protocol, std::function<void(Nexo::buffer&)> receiver);

template <class Message>
void RegisterReceiver(void (*handler)(const Message&)) {
  RegisterReceiver(Message::protocol, Reading<Message>(handler));
}

}  // namespace ServerMessage
