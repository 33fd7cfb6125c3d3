#pragma once

#include "core/pooling/IPoolComponent.h"
#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace vexium {

class EnemyDamageable;

// A pooled shot of the killer drone: it flies to where its target stood when it was fired, plays
// its hit there and, a moment of real time later, says it is done.
class KillerDroneProjectile : public engine::Component, public IPoolComponent {
public:
    // Given the enemy the shot was fired at, or nullptr once that enemy's object is gone, and
    // whether the enemy is still in the life the shot was fired at and alive.
    using HitCallback = std::function<void(EnemyDamageable* target, bool sameLife)>;
    using CompleteCallback = std::function<void(KillerDroneProjectile&)>;

    static constexpr const char* kFlyingSprite = "KillerDroneProjectile";
    static constexpr const char* kHitSprite = "KillerDroneHit";
    // Seconds of real time between the hit and the return to the pool.
    static constexpr float kAttackAnimationTime = 0.8f;

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

    // Template set-up: the hit's animator, off while the shot flies, and the shot's picture.
    void SetParts(engine::Animator& animator, engine::SpriteRenderer& picture);

    // Flies to `targetPosition` in `duration` seconds of game time; calls `onHit` on arrival and
    // `onComplete` after the hit has played. Either may be empty.
    void AnimateProjectile(EnemyDamageable& target, engine::Vector2 targetPosition, float duration,
                           HitCallback onHit, CompleteCallback onComplete);

    bool Landed() const { return landed_; }

protected:
    void OnDisable() override { ResetProjectile(); }

private:
    void ResetProjectile();
    void Arrive(const HitCallback& onHit, CompleteCallback onComplete);

    PoolTemplateRef originalTemplate_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::SpriteRenderer> picture_;
    engine::Ref<EnemyDamageable> target_;
    unsigned aimedLife_ = 0;
    engine::Tween animationTween_;
    bool landed_ = false;
};

} // namespace vexium
