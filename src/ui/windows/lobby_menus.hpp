// How a window becomes a menu of the lobby. It answers in `OnAttach`:
//
//   Listen(Lobby::Opened(LobbyMenu::Mail), &MailWindow::Init);
//
// and its template is listed in assets/lobby/windows.xml.
#pragma once

#include <map>

#include "base/signal.hpp"
#include "ui/lobby_menu.hpp"

namespace Lobby {

// Raised, with the id that the menu was asked for, once its content switch has let it through.
inline Signal<int>& Opened(LobbyMenu menu) {
  static std::map<LobbyMenu, Signal<int>> signals;
  return signals[menu];
}

// The community button, and the first lobby of a process, ask for the notice page.
inline Signal<> noticeWanted;

}  // namespace Lobby
