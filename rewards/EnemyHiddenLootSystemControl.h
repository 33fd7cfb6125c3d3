#pragma once

#include "core/channels/EventGainCoins.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/shared/Damageable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <utility>

namespace vexium {

struct EnemyConfig;

// An enemy's hidden gold: credited at its death straight to the HUD's coins and the run's loot
// ledger, with no pickup, no text and no perk bonus.
class EnemyHiddenLootSystemControl : public engine::Component {
public:
    // Template set-up.
    void SetParts(EnemyStatsController& enemyStatsController, Damageable& enemyDamageable,
                  std::shared_ptr<EventGainCoins> eventGainCoins) {
        enemyStatsController_ = enemyStatsController;
        enemyDamageable_ = enemyDamageable;
        eventGainCoins_ = std::move(eventGainCoins);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDied(std::shared_ptr<const EnemyConfig> enemyConfig);

    engine::Ref<EnemyStatsController> enemyStatsController_;
    engine::Ref<Damageable> enemyDamageable_;
    std::shared_ptr<EventGainCoins> eventGainCoins_;
};

} // namespace vexium
