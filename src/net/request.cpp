#include "net/request.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "net/connections.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/text/localization.hpp"

namespace ServerMessage {

void Ask(AnyMessage request, Definition::Protocol answer, std::function<void(Nexo::buffer&)> callBack,
         Overlay overlay) {
  GameSocket::instance().Send(std::move(request), answer, std::move(callBack), overlay == Overlay::Dark);
}

void RefuseAnswer(Definition::Protocol answer, std::string_view term, std::string_view detail) {
  Log::Error("{} cannot be applied, and has changed nothing: {}", EnumName(answer), detail);
  TempConfirmBox::instance()->Init(nullptr, BtnType::Confirm, Localization("ConfirmBox/Error"), Localization(term));
}

int CountAwaited(Definition::Protocol answer) {
  const GameSocket& socket = GameSocket::instance();
  const auto closedByIt = [answer](const auto& packet) { return packet.ResultProtocol == answer; };
  return static_cast<int>(std::ranges::count_if(socket.ResultPacketList, closedByIt) +
                          std::ranges::count_if(socket.SendPacketList, closedByIt) +
                          std::ranges::count_if(socket.ResendPacketList, closedByIt));
}

void Tell(AnyMessage request) { GameSocket::instance().Send(std::move(request)); }

}  // namespace ServerMessage
