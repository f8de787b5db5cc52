#include "net/request.hpp"

#include "net/connections.hpp"

namespace ServerMessage {

void Ask(AnyMessage request, Definition::Protocol answer, std::function<void(Nexo::buffer&)> callBack,
         Overlay overlay) {
  GameSocket::instance().Send(std::move(request), answer, std::move(callBack), overlay == Overlay::Dark);
}

void Tell(AnyMessage request) { GameSocket::instance().Send(std::move(request)); }

}  // namespace ServerMessage
