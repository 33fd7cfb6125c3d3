#pragma once

#include "core/pooling/IPoolComponent.h"
#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

#include <array>
#include <functional>
#include <utility>

namespace engine {
class Animator;
class Collider2D;
class SpriteRenderer;
class TrailRenderer;
} // namespace engine

namespace vexium {

// One pooled rocket of an air strike: its target mark shows where it will fall, it flies in, and
// its blast strikes every enemy round the point; then it hands itself back.
class AirStrikeMissile : public engine::Component, public IPoolComponent {
public:
    using CompleteCallback = std::function<void(AirStrikeMissile&)>;

    // At most this many enemies are struck by one rocket.
    static constexpr std::size_t kTargetsCacheSize = 12;
    static constexpr const char* kRocketState = "AirstrikeRocketAnimation";
    static constexpr const char* kExplosionTrigger = "Explosion";
    // The picture the blast shows.
    static constexpr const char* kExplosionSprite = "AirStrikeExplosion";
    static constexpr float kRocketFlyTime = 0.17f;
    static constexpr float kExplosionAnimTime = 0.25f;

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

    // Template set-up. The rocket's animator sits on the object that is shown during the flight.
    void SetParts(engine::Animator& targetAnimator, engine::Animator& rocketAnimator,
                  engine::TrailRenderer& rocketTrail, engine::SpriteRenderer& explosionRenderer);

    // Shows the mark, waits the delay, flies in and blasts `damage` into every enemy within the
    // radius; `onComplete` (may be empty) follows once the blast has played.
    void ActivateMissile(float activationDelay, float explosionRadius, int damage,
                         CompleteCallback onComplete);

    bool Flying() const;
    bool Exploded() const { return exploded_; }

protected:
    void OnDisable() override { ResetMissile(); }

private:
    void ResetMissile();
    engine::Routine MissileProcess(float activationDelay, float explosionRadius, int damage,
                                   CompleteCallback onComplete);
    void Explode(float explosionRadius, int damage);

    PoolTemplateRef originalTemplate_;
    engine::Ref<engine::Animator> targetAnimator_;
    engine::Ref<engine::Animator> rocketAnimator_;
    engine::Ref<engine::TrailRenderer> rocketRenderer_;
    engine::Ref<engine::SpriteRenderer> targetExplosionRenderer_;
    std::array<engine::Collider2D*, kTargetsCacheSize> enemiesCollidersCache_{};
    engine::RoutineHandle missileProcessRoutine_;
    engine::Tween fallTween_;
    bool exploded_ = false;
};

} // namespace vexium
