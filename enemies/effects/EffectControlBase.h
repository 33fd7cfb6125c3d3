#pragma once

#include "core/pooling/IPoolComponent.h"
#include "enemies/EffectType.h"
#include "engine/core/Component.h"

#include <functional>
#include <utility>

namespace vexium {

// A pooled object that shows one status effect on an enemy. By default it moves with the enemy,
// takes a cell of the enemy's row of effect icons and goes when its effect ends. One left in the
// world instead stays where it was placed and plays to its end, then says so through the callback
// its activation was given; one placed at the animated centre point is centred on the enemy.
class EffectControlBase : public engine::Component, public IPoolComponent {
public:
    using CompleteCallback = std::function<void()>;

    virtual EffectType AttachedEffectType() const = 0;
    // Starts the look; a look that ends by itself calls `completeCallback` then (when one is given).
    virtual void ActivateEffect(CompleteCallback completeCallback) = 0;
    virtual void DeactivateEffect() = 0;

    // Template set-up.
    void SetPlacement(bool appendToLocalParent, bool appliedOrderedEffect, bool appliedAnimatedEffect) {
        appendToLocalParent_ = appendToLocalParent;
        appliedOrderedEffect_ = appliedOrderedEffect;
        appliedAnimatedEffect_ = appliedAnimatedEffect;
    }
    bool AppendToLocalParent() const { return appendToLocalParent_; }
    bool AppliedOrderedEffect() const { return appliedOrderedEffect_; }
    bool AppliedAnimatedEffect() const { return appliedAnimatedEffect_; }

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

private:
    PoolTemplateRef originalTemplate_;
    bool appendToLocalParent_ = true;
    bool appliedOrderedEffect_ = true;
    bool appliedAnimatedEffect_ = false;
};

} // namespace vexium
