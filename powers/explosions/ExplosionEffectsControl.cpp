/*
 * Adds the damage and the pool clean-up of an exploding augment to the shared blast pictures. The
 * radius comes from the config given at initialization.
 */
#include "powers/explosions/ExplosionEffectsControl.h"

#include "core/pooling/PoolingService.h"
#include "enemies/DamageTags.h"

#include <utility>

namespace vexium {

void ExplosionEffectsControl::InitializeEffectsControl(std::shared_ptr<const ExplosionConfigSo> config) {
    if (initialized_) {
        return;
    }
    explosionConfig_ = std::move(config);
    initialized_ = true;
}

void ExplosionEffectsControl::ApplyEffect(engine::Vector2 centre, int damage) {
    // Before initialization a blast shows its picture but strikes nobody.
    if (!explosionConfig_) {
        return;
    }
    StrikeEnemiesAround(centre, explosionConfig_->ExplosionRadius(), damage,
                        DamageTags::ExplodingRoundsAugment);
}

void ExplosionEffectsControl::OnDisable() {
    // The pictures go back first, while their pool still exists.
    ReturnShownEffects();
    if (AnimatedEffectBaseTemplate()) {
        PoolingService::DestroyPool(AnimatedEffectBaseTemplate());
    }
}

} // namespace vexium
