#pragma once

#include "core/pooling/IPoolComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include <functional>
#include <string_view>
#include <utility>

namespace engine {
class Animator;
} // namespace engine

namespace vexium {

// One pooled laser of a Ruination volley. Its animation raises the strike and the end; the laser
// hands each to the callbacks its volley gave it.
class RuinationLaserController : public engine::Component, public IPoolComponent {
public:
    using LaserCallback = std::function<void(RuinationLaserController&)>;

    static constexpr std::string_view DamageEvent = "HandleRuinationLaserDamage";
    static constexpr std::string_view EndEvent = "HandleRuinationAnimationEnd";

    // Template set-up.
    void SetLaserAnimator(engine::Animator& animator) { laserAnimator_ = animator; }

    // Keeps the callbacks and starts the laser over from its first frame.
    void ActivateLaser(LaserCallback handleDamageCallback, LaserCallback laserCompleteCallback);

    // The animation's events.
    void HandleRuinationLaserDamage();
    void HandleRuinationAnimationEnd();

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Animator> laserAnimator_;
    LaserCallback handleDamageCallback_;
    LaserCallback laserCompleteCallback_;
    engine::Connection damageEvent_;
    engine::Connection endEvent_;
    PoolTemplateRef originalTemplate_;
};

} // namespace vexium
