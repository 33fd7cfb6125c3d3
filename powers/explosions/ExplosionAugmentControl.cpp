/*
 * Keeps the damage and chance of the current level and rolls for a blast when a subclass reports a
 * trigger. InitializeAugment must come first, as it takes the hero and hands the config to the
 * effects component, which needs it to deal damage.
 */
#include "powers/explosions/ExplosionAugmentControl.h"

#include "engine/core/World.h"
#include "hero/HeroController.h"
#include "powers/augments/AugmentRules.h"
#include "powers/explosions/ExplosionEffectsControl.h"

#include <cmath>

namespace vexium {

void ExplosionAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    heroController_.Reset(AugmentRules::ActiveHero());
    // The effects keep this config, so one set later changes the levels read here but not the
    // blast radius.
    if (ExplosionEffectsControl* const effects = explosionEffectsControl_.Get()) {
        effects->InitializeEffectsControl(explosionConfig_);
    }
    initialized_ = true;
}

void ExplosionAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const ExplosionUnit* const unit = AugmentRules::LevelUnit(explosionConfig_->Units(), augmentLevel);
    if (unit == nullptr) {
        return;
    }
    // A modifier of 0.25 on a base damage of 50 gives 12.5, floored to 12.
    explosionDamage_ = static_cast<int>(
        std::floor(unit->weaponDamageModifier *
                   static_cast<float>(AugmentRules::AugmentBaseDamage(heroController_.Get()))));
    explosionChance_ = unit->activationChance;
}

void ExplosionAugmentControl::TryExplode(engine::Vector2 centre) {
    if (!AugmentRules::ChanceProcs(GetWorld().Rng(), explosionChance_)) {
        return;
    }
    if (ExplosionEffectsControl* const effects = explosionEffectsControl_.Get()) {
        effects->SpawnExplosion(centre, explosionDamage_);
    }
}

} // namespace vexium
