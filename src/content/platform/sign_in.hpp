// Getting a sign-in token from the game service, and getting back to a server that was lost.
#pragma once

#include <string>

#include "engine/time/routine.hpp"
#include "ui/dialogs/query_type.hpp"

namespace GlobalMethod {

void InitGoolgeConfig();
// No service here signs for Game Center, so there is nothing to set up.
inline void InitGameCenterConfig() {}
// Ends when `ServerMessage::instance->loginToken` holds a token. After three failures it says that the network is
// unstable and tries no more: closing that dialog ends it with the token empty, and it is up to the caller whether to
// try again.
Routine GetGoogleToken();
void OnGoogleConnectResult(bool success, const std::string& msg);
void WaitNGetGoogleToken();
void GetGoogleTokenCB(QueryType answer);
// For the title, which cannot go on without a token: closing the failure dialog starts a fresh sign-in.
Routine KeepGettingGoogleToken();
// No service here signs for Game Center, so this gives up after a while and leaves the signature empty.
Routine GetGameCenterToken();

// Starts the title's sign-in over with the device's id, unless the player is signed in.
void ReStartCB(QueryType answer);

void ReConnectPopup();
void ReConnectCB(QueryType answer);

}  // namespace GlobalMethod
