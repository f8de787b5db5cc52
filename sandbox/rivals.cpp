#include "sandbox/rivals.hpp"

#include "base/numbers.hpp"

namespace Sandbox {

std::vector<Player*> DrawRivals(Player& player, int count) {
  std::vector<Player*> nearest;
  for (int64_t uid : player.realm.Filed().IdsNearest(Account::kind, AccountField::level,
                                                     player.clientInfo.accountLevel, 2 * count + 1)) {
    if (uid != player.UID()) nearest.push_back(player.realm.FindPlayer(uid));
  }
  nearest.resize(std::min(CountOf(nearest), 2 * count));
  while (CountOf(nearest) > count) nearest.erase(nearest.begin() + player.realm.Random(CountOf(nearest)));
  return nearest;
}

}  // namespace Sandbox
