#pragma once

#include "core/pooling/IPoolComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <utility>

namespace engine {
class Animator;
} // namespace engine

namespace vexium {

// The pooled bolt of one Supremacy strike, shown on the struck enemy.
class SupremacyLightningAnimation : public engine::Component, public IPoolComponent {
public:
    // Template set-up.
    void SetLightningAnimator(engine::Animator& animator) { lightningAnimator_ = animator; }

    // Restarts the bolt from its first frame.
    void PlayAnimation();

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

private:
    engine::Ref<engine::Animator> lightningAnimator_;
    PoolTemplateRef originalTemplate_;
};

} // namespace vexium
