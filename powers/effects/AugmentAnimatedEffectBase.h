#pragma once

#include "core/pooling/IPoolComponent.h"
#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"

#include <functional>
#include <utility>

namespace vexium {

// A pooled one-shot visual of the run powers: it plays once and then hands itself back to whoever
// started it, who returns it to its pool.
class AugmentAnimatedEffectBase : public engine::Component, public IPoolComponent {
public:
    using CompleteCallback = std::function<void(AugmentAnimatedEffectBase&)>;

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

    // Plays once; `onCompleteCallback` may be empty.
    virtual void AnimateEffect(CompleteCallback onCompleteCallback) = 0;
    // Back to hidden and stopped.
    virtual void ResetEffect() = 0;

private:
    PoolTemplateRef originalTemplate_;
};

} // namespace vexium
