#pragma once

#include "engine/core/Object.h"
#include "rewards/AugmentView.h"
#include "rewards/TooltipCaller.h"

namespace vexium {

// The trigger of an augment entry: the tooltip shows the augment of the entry's view.
class AugmentTooltipCaller : public TooltipCaller {
public:
    void OnPointerDown(const engine::PointerEventData& eventData) override;

    // Scene set-up.
    void SetAugmentView(AugmentView& augmentView) { augmentView_ = augmentView; }

private:
    engine::Ref<AugmentView> augmentView_;
};

} // namespace vexium
