/*
 * Runs the base class's press handling first, then fills the tooltip from the entry's view,
 * provided both still exist.
 */
#include "rewards/AugmentTooltipCaller.h"

namespace vexium {

void AugmentTooltipCaller::OnPointerDown(const engine::PointerEventData& eventData) {
    TooltipCaller::OnPointerDown(eventData);
    AugmentOrFatalityTooltip* const tooltip = Tooltip();
    const AugmentView* const view = augmentView_.Get();
    if (tooltip != nullptr && view != nullptr) {
        tooltip->ShowAugmentData(*view);
    }
}

} // namespace vexium
