#include "sandbox/rivals.hpp"

#include "base/numbers.hpp"

namespace Sandbox {

std::vector<Player*> DrawRivals(Player& player, int count) {
  std::vector<Player*> nearest = player.realm.Players();
  std::erase(nearest, &player);
  std::ranges::sort(nearest, {}, [&](const Player* other) {
    return std::pair(std::abs(other->clientInfo.accountLevel - player.clientInfo.accountLevel), other->UID());
  });
  nearest.resize(std::min(CountOf(nearest), 2 * count));
  while (CountOf(nearest) > count) nearest.erase(nearest.begin() + player.realm.Random(CountOf(nearest)));
  return nearest;
}

}  // namespace Sandbox
