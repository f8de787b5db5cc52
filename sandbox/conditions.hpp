// What the sandbox's operator decides: whom the servers let in, and which features are on.
#pragma once

#include <optional>
#include <string>

#include "base/date_time.hpp"
#include "base/enum.hpp"
#include "base/ordered_map.hpp"
#include "wire/definition/object_result.hpp"

namespace Sandbox {

// The servers that speak the game's protocol. The value is the port.
enum class Service : uint16_t { Game = 20000, Chat = 21000, Host = 22000 };
inline constexpr int contentPort = 23000;

// What a new account starts with. `New` is at tutorial step 0. `Starter` has finished the tutorial and owns three
// heroes. `Veteran` has a high level, every hero, a full purse and every mode open.
VYR_ENUM(Profile, int, New, Starter, Veteran)

struct Conditions {
  // How long the maintenance will last. The host announces it and names no game server, and signing in is denied.
  std::optional<TimeSpan> maintenance;
  // The host sends older clients to the store.
  int oldestClientVersion = 11;
  // The game server's version check accepts this one alone.
  int clientVersion = 11;
  int contentVersion = 1;
  // Anything but SUCCESS turns every sign-in down with that result; BANNED_MEMBER is a ban.
  eOBJECT_RESULT signInResult = eOBJECT_RESULT::SUCCESS;
  // The client takes some features to be off unless they are listed. The sandbox has no notice page.
  OrderedMap<std::string, bool> features = {{"EnableGuildWar", true},    {"EnableBossRaid", true},
                                            {"EnableRecommender", true}, {"EnableCouponAOS", true},
                                            {"EnableNoticeHome", false}, {"EnableNoticeBoard", false}};
};

}  // namespace Sandbox
