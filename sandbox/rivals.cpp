/*
 * Opponents are drawn by taking up to twice as many accounts as asked for, nearest in level, and
 * dropping random ones down to the count.
 */
#include "sandbox/rivals.hpp"

#include "base/numbers.hpp"

namespace Sandbox {

std::vector<Player*> DrawRivals(Player& player, int count) {
  // A count of 5 asks for 11, leaving 10 without the player.
  std::vector<int64_t> nearest = player.realm.Filed().IdsNearest(Account::kind, AccountField::level,
                                                                 player.clientInfo.accountLevel, 2 * count + 1);
  std::erase(nearest, player.UID());
  nearest.resize(std::min(CountOf(nearest), 2 * count));
  while (CountOf(nearest) > count) nearest.erase(nearest.begin() + player.realm.Random(CountOf(nearest)));
  std::vector<Player*> drawn;
  drawn.reserve(nearest.size());
  for (int64_t uid : nearest) drawn.push_back(player.realm.FindPlayer(uid));
  return drawn;
}

}  // namespace Sandbox
