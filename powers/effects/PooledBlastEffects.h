#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Collider2D;
} // namespace engine

namespace vexium {

class AugmentAnimatedEffectBase;

// What every power that blows up at a point does: a pooled blast picture there and damage to the
// enemies round it. The pictures still playing go back to their pool when the power is disabled.
class PooledBlastEffects : public engine::Component {
public:
    // At most this many enemies are struck by one blast.
    static constexpr std::size_t kTargetsCacheSize = 25;

    void SetAnimatedEffectBaseTemplate(PoolTemplateRef effectTemplate) {
        animatedEffectBaseTemplate_ = std::move(effectTemplate);
    }

    void SpawnEffect(engine::Vector2 centre);

    std::size_t ShownEffects() const { return spawnedExplosionsEffects_.size(); }

protected:
    void StrikeEnemiesAround(engine::Vector2 centre, float radius, int damage, std::string_view damageTag);
    void ReturnShownEffects();

    const PoolTemplateRef& AnimatedEffectBaseTemplate() const { return animatedEffectBaseTemplate_; }

private:
    PoolTemplateRef animatedEffectBaseTemplate_;
    std::vector<engine::Ref<AugmentAnimatedEffectBase>> spawnedExplosionsEffects_;
    std::array<engine::Collider2D*, kTargetsCacheSize> targetsCache_{};
};

} // namespace vexium
