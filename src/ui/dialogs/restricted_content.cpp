/*
 * Looks the key up in the server's switches and raises the notice itself, so a caller only has to
 * stop on false.
 */
#include "ui/dialogs/restricted_content.hpp"

#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"

bool PassesContentSwitch(const std::string& key) {
  if (ServerMessage::IsContentEnabled(key)) return true;
  ConfirmBox::Notify(Localization("ConfirmBox/제한된컨텐츠_문장"));
  return false;
}
