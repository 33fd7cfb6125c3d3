#pragma once

#include "engine/math/Vector.h"
#include "powers/effects/PooledBlastEffects.h"
#include "powers/explosions/ExplosionConfigSo.h"

#include <memory>

namespace vexium {

// The blast of an exploding augment: a pooled visual at the centre and damage to every enemy in the
// radius. When it is disabled with the hero, its visuals go back and their pool is emptied.
class ExplosionEffectsControl : public PooledBlastEffects {
public:
    // Keeps the config the first time only.
    void InitializeEffectsControl(std::shared_ptr<const ExplosionConfigSo> config);

    void ApplyEffect(engine::Vector2 centre, int damage);
    void SpawnExplosion(engine::Vector2 centre, int damage) {
        SpawnEffect(centre);
        ApplyEffect(centre, damage);
    }

protected:
    void OnDisable() override;

private:
    std::shared_ptr<const ExplosionConfigSo> explosionConfig_;
    bool initialized_ = false;
};

} // namespace vexium
