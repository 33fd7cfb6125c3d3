/*
 * Checks an evolve's price and tells the player what is short. The caller passes the shards it
 * holds, while the coins are read from the wallet at the time of the call.
 */
#include "menus/weaponry/NotEnoughPrompt.h"

#include "menus/notenough/NotEnoughResources.h"
#include "menus/weaponry/EvolveProgress.h"
#include "menus/weaponry/WeaponryWallet.h"

namespace vexium {

void ShowNotEnoughPrompt(RequiredResource resource) {
    if (NotEnoughResources* const prompt = NotEnoughResources::I()) {
        prompt->Show(resource);
    }
}

bool CanPayEvolve(int shards, int requiredShards, int requiredCoins, EvolveProgress* shardBar) {
    const bool shortOfShards = shards < requiredShards;
    const bool shortOfCoins = WeaponryWallet::Coins() < requiredCoins;
    if (shortOfShards) {
        if (shardBar != nullptr) {
            shardBar->TriggerFailAnim();
        }
        ShowNotEnoughPrompt(RequiredResource::Shards);
    }
    // Not an else: when both are short, both prompts are requested.
    if (shortOfCoins) {
        ShowNotEnoughPrompt(RequiredResource::Coins);
    }
    return !shortOfShards && !shortOfCoins;
}

} // namespace vexium
