#pragma once

#include "core/pooling/IPoolComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <utility>

namespace engine {
class Animator;
} // namespace engine

namespace vexium {

// The pooled signal of a BrainDerailleur spread: a line from the struck enemy to one it spreads to.
class BrainDerailleurSignalAnimation : public engine::Component, public IPoolComponent {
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
