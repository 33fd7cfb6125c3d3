/*
 * Extends the base trigger's press handling: the base runs first, then the tooltip receives the
 * config the grid holds at that moment, if there is one.
 */
#include "rewards/FatalityTooltipCaller.h"

namespace vexium {

void FatalityTooltipCaller::OnPointerDown(const engine::PointerEventData& eventData) {
    TooltipCaller::OnPointerDown(eventData);
    AugmentOrFatalityTooltip* const tooltip = Tooltip();
    const FatalityGrid* const grid = fatalityGrid_.Get();
    const FatalityCardsConfigSo* const config = grid != nullptr ? grid->FatalityConfig() : nullptr;
    if (tooltip != nullptr && config != nullptr) {
        tooltip->ShowFatalityData(*config);
    }
}

} // namespace vexium
