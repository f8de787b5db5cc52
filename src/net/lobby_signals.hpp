// How the core tells the lobby that something on it is out of date. Outside the lobby nobody listens.
#pragma once

#include "base/signal.hpp"

namespace ServerMessage {

// The whole player state was replaced by a sign-in. A lobby that is shown runs `RefreshInfo`.
inline Signal<> signedIn;
// The user panel: `InitUserInfo`.
inline Signal<> userInfoChanged;
// The "new" marks of the mail, quest, hunt and battle buttons: `RefreshNewIcon`.
inline Signal<> newMarksChanged;
// The shop button's marker: `RefreshTodoIcon`.
inline Signal<> todoMarksChanged;
// The player's emblem: `RefreshProfileIcon`.
inline Signal<> emblemChanged;

}  // namespace ServerMessage
