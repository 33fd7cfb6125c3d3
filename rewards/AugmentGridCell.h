#pragma once

#include "core/pooling/IPoolComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <utility>
#include <vector>

namespace vexium {

// A pooled augment cell of the older card shop's grids: its level shown as pips.
class AugmentGridCell : public engine::Component, public IPoolComponent {
public:
    // Pip i shows while the level is at least 0 and i is below both the level and the pip count.
    void RefreshLevel(int level);
    void RefreshAugmentCell(int level) { RefreshLevel(level); }

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

    // Template set-up.
    void SetAugmentLevelPips(std::vector<engine::Ref<engine::GameObject>> pips) {
        augmentLevel_ = std::move(pips);
    }

private:
    std::vector<engine::Ref<engine::GameObject>> augmentLevel_;
    PoolTemplateRef originalTemplate_;
};

} // namespace vexium
