#pragma once

#include "core/pooling/IPoolComponent.h"
#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace vexium {

class EnemyDamageable;
class ToxicVenomConfigSo;

// A pooled venom splash flying from a corpse to an enemy. It remembers which life of the enemy it
// aimed at, so a target that died and came back from its pool during the flight is told apart.
class ToxicVenomSplash : public engine::Component, public IPoolComponent {
public:
    using CompleteCallback = std::function<void(ToxicVenomSplash&)>;

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

    // After the delay, flies to where the target is then, in the config's time and easing, and
    // calls back on arrival.
    void AnimateSplash(EnemyDamageable& target, const ToxicVenomConfigSo& config, float delay,
                       CompleteCallback onComplete);

    // The enemy it flies at, or nullptr once that enemy's object is gone.
    EnemyDamageable* EnemyTarget() const { return enemyTarget_.Get(); }
    // The target is still in the life the splash aimed at and alive.
    bool TargetStillInAimedLife() const;

protected:
    void OnDisable() override;

private:
    engine::Routine Flight(float delay, float flightTime, engine::Ease ease, CompleteCallback onComplete);

    PoolTemplateRef originalTemplate_;
    engine::Ref<EnemyDamageable> enemyTarget_;
    unsigned aimedLife_ = 0;
    engine::RoutineHandle flightRoutine_;
    engine::Tween animationTween_;
};

} // namespace vexium
