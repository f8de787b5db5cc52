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

// When a window that lost the answer to its request gives the button back.
enum class AfterLoss {
  // Once the sign-in that follows has brought the records that the request may have changed, so that a request that
  // spends is not asked twice.
  SignIn,
  // At once, for a request that the server takes up again at no cost once it has heard a sign-in, such as the entry to
  // a battle: asked again meanwhile, it goes out behind that sign-in, whose answer a held link can keep back for long.
  AskAgain,
};

// For a window that greys the button of a request until its answer: gives the button back once that answer will not
// come, because the server refused the request, or because the connection lost it. The subscriptions end with the
// window.
template <class Window>
void GiveBackUnanswered(Window& window, std::initializer_list<Definition::Protocol> answers,
                        std::function<void()> giveBack, AfterLoss afterLoss = AfterLoss::SignIn) {
  const std::vector<Definition::Protocol> awaited(answers);
  window.Listen(answerRefused, [&window, awaited, giveBack](Definition::Protocol refused) {
    if (window.IsActive() && std::ranges::find(awaited, refused) != awaited.end()) giveBack();
  });
  const auto giveBackUnlessAwaited = [&window, awaited, giveBack] {
    if (window.IsActive() && std::ranges::none_of(awaited, IsAwaited)) giveBack();
  };
  window.Listen(signedIn, giveBackUnlessAwaited);
  if (afterLoss == AfterLoss::AskAgain) window.Listen(answersLost, giveBackUnlessAwaited);
}

// Sets the receiver of an id for the rest of the process. This is how the battle gets its relayed actions.
void RegisterReceiver(Definition::Protocol protocol, std::function<void(Nexo::buffer&)> receiver);

template <class Message>
void RegisterReceiver(void (*handler)(const Message&)) {
  RegisterReceiver(Message::protocol, Reading<Message>(handler));
}

}  // namespace ServerMessage
