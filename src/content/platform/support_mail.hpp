// Mails to the game's support, which the player finishes in their own mail program.
#pragma once

#include <cstdint>
#include <string>

namespace SupportMail {

// Room to write in, and below it who is writing from which device.
std::string Signature(const std::string& nickName, int64_t uid);
void Compose(const std::string& subject, const std::string& body);

}  // namespace SupportMail
