#pragma once

#include "menus/RequiredResource.h"

namespace vexium {

class EvolveProgress;

// Opens the menu's not-enough prompt for a resource the player is short of; nothing while the menu
// has no prompt.
void ShowNotEnoughPrompt(RequiredResource resource);

// An evolve's purse check on a card: short of shards, the shard bar shakes and the shards prompt
// opens; short of coins, the coins prompt opens after it, so it is the one left on top. Whether
// both are there.
bool CanPayEvolve(int shards, int requiredShards, int requiredCoins, EvolveProgress* shardBar);

} // namespace vexium
