// Replacing the player state by the snapshot that a sign-in brings.
#pragma once

#include <cstdint>
#include <vector>

#include "base/ordered_map.hpp"

namespace MsgStruct {
struct HeroInfo;
struct RESPONSE_ACCOUNT_LOGIN;
}  // namespace MsgStruct

namespace ServerMessage {

void FillPlayerState(const MsgStruct::RESPONSE_ACCOUNT_LOGIN& snapshot);
// The deck that battles spawn, from the heroes held and the deck saved on the server: the saved deck as it stands.
std::vector<int64_t> InitStateHeroUIDs(const OrderedMap<int64_t, MsgStruct::HeroInfo>& heroInfoMap,
                                       const std::vector<int64_t>& deployHeroUIDs);

}  // namespace ServerMessage
