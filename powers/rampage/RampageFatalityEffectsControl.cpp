/*
 * Adds the rampage tuning's blast radius to the inherited strike, while the damage is passed in by
 * the caller; the tuning is taken once, in Initialize.
 */
#include "powers/rampage/RampageFatalityEffectsControl.h"

#include <utility>

namespace vexium {

void RampageFatalityEffectsControl::Initialize(std::shared_ptr<const RampageFatalityConfigSo> config) {
    if (initialized_) {
        return;
    }
    if (config != nullptr) {
        rampageFatalityConfig_ = std::move(config);
    }
    initialized_ = true;
}

void RampageFatalityEffectsControl::ApplyEffect(engine::Vector2 centerPos, int damage) {
    StrikeEnemiesAround(centerPos, rampageFatalityConfig_->EnemyExplosionRange(), damage, "");
}

} // namespace vexium
