#pragma once

#include "core/pooling/IPoolComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <utility>

namespace engine {
class Animator;
} // namespace engine

namespace vexium {

// The pooled electric signal from the hero to one enemy a taser proc is about to stun. It is drawn
// one world unit long along its down axis and scaled to the distance.
class ReloadTaserSignalAnimation : public engine::Component, public IPoolComponent {
public:
    // Template set-up.
    void SetSignalAnimator(engine::Animator& animator) { signalAnimator_ = animator; }

    // Restarts the signal from its first frame.
    void PlayAnimation();

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

private:
    engine::Ref<engine::Animator> signalAnimator_;
    PoolTemplateRef originalTemplate_;
};

} // namespace vexium
