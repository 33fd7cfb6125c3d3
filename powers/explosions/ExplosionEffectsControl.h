#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "powers/explosions/ExplosionConfigSo.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Collider2D;
} // namespace engine

namespace vexium {

class AugmentAnimatedEffectBase;

// The blast of an exploding augment: a pooled visual at the centre and damage to every enemy in the
// radius. When it is disabled with the hero, its visuals go back and their pool is emptied.
class ExplosionEffectsControl : public engine::Component {
public:
    // At most this many enemies are struck by one blast.
    static constexpr std::size_t kTargetsCacheSize = 25;

    void SetAnimatedEffectBaseTemplate(PoolTemplateRef effectTemplate) {
        animatedEffectBaseTemplate_ = std::move(effectTemplate);
    }
    // Keeps the config the first time only.
    void InitializeEffectsControl(std::shared_ptr<const ExplosionConfigSo> config);

    void SpawnEffect(engine::Vector2 centre);
    void ApplyEffect(engine::Vector2 centre, int damage);
    void SpawnExplosion(engine::Vector2 centre, int damage) {
        SpawnEffect(centre);
        ApplyEffect(centre, damage);
    }

    std::size_t ShownEffects() const { return spawnedExplosionsEffects_.size(); }

protected:
    void OnDisable() override;

private:
    PoolTemplateRef animatedEffectBaseTemplate_;
    std::shared_ptr<const ExplosionConfigSo> explosionConfig_;
    std::vector<engine::Ref<AugmentAnimatedEffectBase>> spawnedExplosionsEffects_;
    std::array<engine::Collider2D*, kTargetsCacheSize> targetsCache_{};
    bool initialized_ = false;
};

} // namespace vexium
