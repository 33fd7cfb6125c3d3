#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "powers/rampage/RampageFatalityConfigSo.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Collider2D;
} // namespace engine

namespace vexium {

class AugmentAnimatedEffectBase;

// One explosion of a rampage: a pooled flash at an exploding enemy and damage to every enemy round
// it. When it is disabled with the hero, its flashes go back to their pool.
class RampageFatalityEffectsControl : public engine::Component {
public:
    static constexpr std::size_t kTargetsCacheSize = 25;

    // Template set-up.
    void SetAnimatedEffectBaseTemplate(PoolTemplateRef effectTemplate) {
        animatedEffectBaseTemplate_ = std::move(effectTemplate);
    }

    // Once; a null config keeps the default tuning.
    void Initialize(std::shared_ptr<const RampageFatalityConfigSo> config);

    void SpawnEffect(engine::Vector2 centerPos);
    void ApplyEffect(engine::Vector2 centerPos, int damage);
    void SpawnExplosion(engine::Vector2 centerPos, int damage) {
        SpawnEffect(centerPos);
        ApplyEffect(centerPos, damage);
    }

    std::size_t ShownEffects() const { return spawnedExplosionsEffects_.size(); }

protected:
    void OnDisable() override;

private:
    PoolTemplateRef animatedEffectBaseTemplate_;
    std::shared_ptr<const RampageFatalityConfigSo> rampageFatalityConfig_ =
        std::make_shared<const RampageFatalityConfigSo>();
    std::vector<engine::Ref<AugmentAnimatedEffectBase>> spawnedExplosionsEffects_;
    std::array<engine::Collider2D*, kTargetsCacheSize> targetsCache_{};
    bool initialized_ = false;
};

} // namespace vexium
