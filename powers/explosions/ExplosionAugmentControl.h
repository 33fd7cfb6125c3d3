#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "powers/augments/AugmentBase.h"
#include "powers/explosions/ExplosionConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class ExplosionEffectsControl;
class HeroController;

// What ExplodingRound and ExplodingEnemy share: the level's damage and chance, and the roll that
// sets off a blast at an enemy. Never ready; each acts through its own trigger listener.
class ExplosionAugmentControl : public AugmentBase {
public:
    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;

    void SetExplosionConfig(std::shared_ptr<const ExplosionConfigSo> config) {
        explosionConfig_ = std::move(config);
    }
    void SetExplosionEffectsControl(ExplosionEffectsControl& effects) { explosionEffectsControl_ = effects; }

    int ExplosionDamage() const { return explosionDamage_; }
    float ExplosionChance() const { return explosionChance_; }

protected:
    // Rolls the level's chance and, on a proc, blasts at the centre.
    void TryExplode(engine::Vector2 centre);

private:
    std::shared_ptr<const ExplosionConfigSo> explosionConfig_ =
        std::make_shared<const ExplosionConfigSo>(ExplosionConfigSo::kExplodingRoundsRadius);
    engine::Ref<ExplosionEffectsControl> explosionEffectsControl_;
    engine::Ref<HeroController> heroController_;
    int explosionDamage_ = 0;
    float explosionChance_ = 0.0f;
    bool initialized_ = false;
};

} // namespace vexium
