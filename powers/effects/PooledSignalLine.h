#pragma once

#include "core/pooling/IPoolComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <utility>

namespace engine {
class Animator;
} // namespace engine

namespace vexium {

// A pooled signal line between two points of the run, drawn one world unit long along its down
// axis and scaled to the distance; the augments that draw one each name their own kind of it.
class PooledSignalLine : public engine::Component, public IPoolComponent {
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
