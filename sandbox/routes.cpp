/*
 * A request is matched to its route here, and its handler gets the caller and the way to answer.
 */
#include "sandbox/routes.hpp"

namespace Sandbox {

Player& Call::Caller() {
  Player* player = realm.FindPlayer(session.accountUID);
  Require(player != nullptr, ErrorCode::ACCOUNT_NOT_VALID);
  player->CatchUp();
  return *player;
}

void Call::Reply(Nexo::buffer frame) {
  frame.set_front(request.get_front<uint32_t>(SMESSAGE_HEAD::uniqueIDPosition), SMESSAGE_HEAD::uniqueIDPosition);
  realm.Send(session.id, frame);
}

const Routes::Route* Routes::Find(Service service, Protocol request) const {
  const auto found = routes.find(request);
  // A request that belongs to another service counts as not found.
  return found != routes.end() && found->second.service == service ? &found->second : nullptr;
}

}  // namespace Sandbox
