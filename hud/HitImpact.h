#pragma once

#include "core/events/MulticastEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"

namespace vexium {

// One impact where a hero shot or strike hit an enemy: its animation restarts when it is shown, and
// half a second of game time later, or as soon as anything hides it, it asks to be released.
class HitImpact : public engine::Component {
public:
    static constexpr double LifeSeconds = 0.5;

    MulticastEvent<HitImpact&> OnRelease;

    // Template set-up.
    void SetAnimator(engine::Animator& animator) { animator_ = &animator; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ReleaseAfterLife();

    engine::Ref<engine::Animator> animator_;
};

} // namespace vexium
