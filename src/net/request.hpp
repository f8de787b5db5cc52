// Sending a request to the game server.
#pragma once

#include <functional>

#include "net/transport/socket_message.hpp"
#include "wire/message.hpp"

namespace ServerMessage {

// The wait overlay blocks input either way.
enum class Overlay { Clear, Dark };

// Awaits the answer with this id behind the wait overlay. A refusal by the server shows its own dialog instead.
void Ask(AnyMessage request, Definition::Protocol answer, std::function<void(Nexo::buffer&)> callBack, Overlay overlay);

// The same with the answer read: `Ask<RESULT_SELL_ITEM>(request, [](const RESULT_SELL_ITEM&) { ... })`.
template <class Answer>
void Ask(AnyMessage request, std::type_identity_t<std::function<void(const Answer&)>> handler,
         Overlay overlay = Overlay::Clear) {
  const auto read = [handler = std::move(handler)](Nexo::buffer& answer) { handler(answer.extract<Answer>()); };
  Ask(std::move(request), Answer::protocol, read, overlay);
}

template <class Answer>
void Ask(AnyMessage request, void (*handler)(const Answer&), Overlay overlay = Overlay::Clear) {
  Ask<Answer>(std::move(request), std::function(handler), overlay);
}

// Fire and forget.
void Tell(AnyMessage request);

}  // namespace ServerMessage
