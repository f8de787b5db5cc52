// Account experience, and the rewards that are no items.
#pragma once

#include "wire/definition/shops.hpp"

namespace GlobalMethod {

void AddAccountExp(int addExp);
// Shows what the level after this one brings.
void AccountLvUp(int beforeAccountLv);
bool IsExpBoost();

// Adds gold, crystals, stamina or experience to the player's state.
void GetReward_NoItem(Definition::RewardType rewardType, int rewardCount);

}  // namespace GlobalMethod
