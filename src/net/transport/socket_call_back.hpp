// A sender that writes one message straight to a socket, past any request queue, and reports through callbacks.
#pragma once

#include <functional>
#include <string>

#include "net/transport/socket_message.hpp"
#include "net/transport/tcp_stream.hpp"

struct SocketCallBack {
  // Does nothing on a socket that is not connected. The completion is reported on the worker thread.
  void Send(TcpStream& socket, const AnyMessage& message) const;
  void AddLog(const std::string& text, int level) const;

  std::function<void(const std::string& text, int level)> logFn;
  std::function<void()> onDisconnectedCB;
  std::function<void(TcpStream&)> OnSendCB;
};
