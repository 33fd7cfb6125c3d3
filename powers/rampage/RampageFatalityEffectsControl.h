#pragma once

#include "engine/math/Vector.h"
#include "powers/effects/PooledBlastEffects.h"
#include "powers/rampage/RampageFatalityConfigSo.h"

#include <memory>

namespace vexium {

// One explosion of a rampage: a pooled flash at an exploding enemy and damage to every enemy round
// it. When it is disabled with the hero, its flashes go back to their pool.
class RampageFatalityEffectsControl : public PooledBlastEffects {
public:
    // Once; a null config keeps the default tuning.
    void Initialize(std::shared_ptr<const RampageFatalityConfigSo> config);

    void ApplyEffect(engine::Vector2 centerPos, int damage);
    void SpawnExplosion(engine::Vector2 centerPos, int damage) {
        SpawnEffect(centerPos);
        ApplyEffect(centerPos, damage);
    }

protected:
    void OnDisable() override { ReturnShownEffects(); }

private:
    std::shared_ptr<const RampageFatalityConfigSo> rampageFatalityConfig_ =
        std::make_shared<const RampageFatalityConfigSo>();
    bool initialized_ = false;
};

} // namespace vexium
