/*
 * Serialises a message and queues its bytes on an open stream, logging the completion or a
 * serialisation failure and calling whichever callbacks are set.
 */
#include "net/transport/socket_call_back.hpp"

#include "base/format.hpp"

namespace {

constexpr int kTraceLevel = 4;

}  // namespace

void SocketCallBack::Send(TcpStream& socket, const AnyMessage& message) const {
  if (!socket.IsOpen()) return;
  try {
    const Nexo::buffer frame = message->ToByte();
    // The completion runs later, so it carries its own copy of this object, but the socket goes by
    // reference and must still exist then.
    socket.Send({frame.data().begin(), frame.data().end()}, [self = *this, &socket, protocol = message->cmdCommand] {
      self.AddLog(Format("SimpleSocket::Send_Completed : {0}", protocol), kTraceLevel);
      if (self.OnSendCB) self.OnSendCB(socket);
    });
  } catch (const WireError& failure) {
    AddLog(failure.what(), kTraceLevel);
    if (onDisconnectedCB) onDisconnectedCB();
  }
}

void SocketCallBack::AddLog(const std::string& text, int level) const {
  if (logFn) logFn(text, level);
}
