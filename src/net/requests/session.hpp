// From the host server's hello to the sign-in, the logout, and linking the account to a game service.
#pragma once

#include "base/signal.hpp"
#include "wire/messages/session.hpp"

namespace ServerMessage {

// The first three follow a connect by themselves, each from the answer to the one before.
void RequestHelloServerHost();
void RequestClientVersionInfo();
void RequestAccountLogin();
// Sending it closes the game connection.
void RequestAccountLogOut();
// The host server has answered the hello, whatever it said.
inline Signal<> hostAnswered;

// Mode 0 tries the link, 1 keeps this account, and 2 switches to the one that the game-service identity has.
void RequestConnectAccount(int32_t connectMode);
// The settings window shows how the link went, or offers it again when no game-service token came.
inline Signal<const MsgStruct::RESULT_ACCOUNT_CONNECT&> accountConnected;
inline Signal<> accountLinkAbandoned;

// Percent-encodes the text for a part of an address.
std::string EscapeURL(std::string_view text);

}  // namespace ServerMessage
