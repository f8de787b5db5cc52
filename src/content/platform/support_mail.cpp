/*
 * Builds a mailto link and hands it to the system, which opens the player's mail program with the
 * subject and body filled in.
 */
#include "content/platform/support_mail.hpp"

#include "base/format.hpp"
#include "engine/services/device.hpp"
#include "engine/services/opener.hpp"
#include "engine/services/settings.hpp"
#include "net/requests/session.hpp"

std::string SupportMail::Signature(const std::string& nickName, int64_t uid) {
  return Format("\n\n\n\n__________\nNickName: {0}\nUID: {1}\nDevice Model: {2}\nDevice OS: {3}\n__________", nickName,
                uid, Device::Model(), Device::OperatingSystem());
}

void SupportMail::Compose(const std::string& subject, const std::string& body) {
  using ServerMessage::EscapeURL;
  // Subject and body are escaped because a bare & would end the field and line breaks are not
  // allowed in a link.
  Opener::Open("mailto:" + Settings::Get("supportAddress") + "?subject=" + EscapeURL(subject) +
               "&body=" + EscapeURL(body));
}
