/*
 * Moves a shared tooltip to the pressed entry's chosen place and hides it on release.
 * SetPlacePoints comes first, because Init and the side setters copy the place they choose.
 */
#include "rewards/TooltipCaller.h"

#include "engine/core/Transform.h"

namespace vexium {

void TooltipCaller::Init(AugmentOrFatalityTooltip& tooltip) {
    augmentOrFatalityTooltip_ = tooltip;
    // Resets any earlier choice, so a side must be picked after Init.
    placePointToUse_ = placePoint_;
}

void TooltipCaller::SetTooltipLeft() {
    placePointToUse_ = placePointLeft_;
}

void TooltipCaller::SetToolTipRight() {
    placePointToUse_ = placePointRight_;
}

void TooltipCaller::OnPointerDown(const engine::PointerEventData& /*eventData*/) {
    AugmentOrFatalityTooltip* const tooltip = Tooltip();
    const engine::GameObject* const place = placePointToUse_.Get();
    if (tooltip == nullptr || place == nullptr) {
        return;
    }
    tooltip->GetTransform().SetPosition(place->GetTransform().Position());
}

void TooltipCaller::OnPointerUp(const engine::PointerEventData& /*eventData*/) {
    if (AugmentOrFatalityTooltip* const tooltip = Tooltip()) {
        tooltip->Hide();
    }
}

} // namespace vexium
