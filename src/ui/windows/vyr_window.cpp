/*
 * Ties a window's visibility to the close stack: the registered closer calls the virtual
 * MessageClose, so the back key runs the derived class's closing too.
 */
#include "ui/windows/vyr_window.hpp"

void VyrWindow::MessageClose() { GlobalMethod::CloseFunc(node()); }

void VyrWindow::OnShow() {
  GlobalMethod::RegisterMoveBack(node(), [self = Ref<VyrWindow>(this)] { self->MessageClose(); });
}

void VyrWindow::OnHide() { GlobalMethod::RemoveUiCloseStack(node()); }

void PopupWindow::OnShow() {
  GlobalMethod::OpenFunc(node());
  VyrWindow::OnShow();
}

void LobbyWindow::MessageClose() {
  // This only starts the shrinking, so `closed` is raised before the window is hidden.
  PopupWindow::MessageClose();
  closed.Raise();
}

void SharedWindow::MessageClose() { GlobalMethod::CloseFncGlobal(node()); }

void SharedWindow::OnShow() {
  GlobalMethod::OpenFncGlobal(node());
  VyrWindow::OnShow();
}
