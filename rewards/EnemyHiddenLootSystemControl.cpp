/*
 * Pays out an enemy's hidden gold when it dies. While the component is enabled it listens to the
 * Damageable from SetParts, and at the death it sends one amount two ways: over the coin channel
 * and as a published loot reward.
 */
#include "rewards/EnemyHiddenLootSystemControl.h"

#include "core/events/PubSubService.h"
#include "hero/AddLootRewardEvent.h"

namespace vexium {

void EnemyHiddenLootSystemControl::OnEnable() {
    if (Damageable* const damageable = enemyDamageable_.Get()) {
        damageable->OnDiedEvent.AddListener(this, &EnemyHiddenLootSystemControl::OnDied);
    }
}

void EnemyHiddenLootSystemControl::OnDisable() {
    if (Damageable* const damageable = enemyDamageable_.Get()) {
        damageable->OnDiedEvent.RemoveListener(this, &EnemyHiddenLootSystemControl::OnDied);
    }
}

void EnemyHiddenLootSystemControl::OnDied(std::shared_ptr<const EnemyConfig> /*enemyConfig*/) {
    const EnemyStatsController* const stats = enemyStatsController_.Get();
    // Without stats the amount is 0, and the reward is still published with it.
    const int amount = stats != nullptr ? stats->HiddenGoldAmount() : 0;
    // The channel is optional; the reward below goes out either way.
    if (eventGainCoins_) {
        eventGainCoins_->RaisedEvent(amount);
    }
    PubSubService::Publish(AddLootRewardEvent(LootRewardType::Gold, static_cast<float>(amount)));
}

} // namespace vexium
