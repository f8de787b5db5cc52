// Replacing the player state by the snapshot that a sign-in brings.
#pragma once

namespace MsgStruct {
struct RESPONSE_ACCOUNT_LOGIN;
}

namespace ServerMessage {

void FillPlayerState(const MsgStruct::RESPONSE_ACCOUNT_LOGIN& snapshot);

}  // namespace ServerMessage
