#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "rewards/AugmentViewWithLevels.h"

namespace vexium {

// An entry of the run list for one augment in the run, with its run level.
class AugmentGrid : public engine::Component {
public:
    void Render(AugmentType type, int augmentLevel) {
        if (AugmentViewWithLevels* const view = augmentViewWithLevels_.Get()) {
            view->Render(type, false, augmentLevel);
        }
    }

    // Template set-up.
    void SetView(AugmentViewWithLevels& view) { augmentViewWithLevels_ = view; }

private:
    engine::Ref<AugmentViewWithLevels> augmentViewWithLevels_;
};

} // namespace vexium
