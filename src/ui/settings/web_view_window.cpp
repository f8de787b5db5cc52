/*
 * Shows the server's notice address when noticeWanted is raised, or the configured community page
 * when that address is empty, and opens whatever the label holds when the player asks.
 */
#include "ui/settings/web_view_window.hpp"

#include "engine/services/opener.hpp"
#include "engine/services/settings.hpp"
#include "net/server_message.hpp"
#include "ui/windows/lobby_menus.hpp"

void WebViewWindow::OnAttach() {
  instance = this;
  Listen(Lobby::noticeWanted, &WebViewWindow::Init);
}

void WebViewWindow::Init() {
  node().Show();
  const std::string& noticeURL = ServerMessage::instance->noticeURL;
  address->SetText(noticeURL.empty() ? Settings::Get("communityPage") : noticeURL);
}

void WebViewWindow::MessageOpenPage() { Opener::Open(address->text()); }
