/*
 * Switches one tooltip between its augment block and its fatality block. Both show methods set the
 * active state of both blocks, so they can be called in either order without a Hide between them.
 */
#include "rewards/AugmentOrFatalityTooltip.h"

#include "engine/core/GameObject.h"

namespace vexium {

void AugmentOrFatalityTooltip::ShowAugmentData(const AugmentView& augmentView) {
    GetGameObject().SetActive(true);
    if (AugmentStatsText* const block = augmentStatsText_.Get()) {
        block->GetGameObject().SetActive(true);
        block->Populate(augmentView.AugmentType());
    }
    if (FatalityTooltipDescription* const block = fatalityTooltipDescription_.Get()) {
        block->GetGameObject().SetActive(false);
    }
}

void AugmentOrFatalityTooltip::ShowFatalityData(const FatalityCardsConfigSo& config) {
    GetGameObject().SetActive(true);
    if (FatalityTooltipDescription* const block = fatalityTooltipDescription_.Get()) {
        block->GetGameObject().SetActive(true);
        block->Populate(config);
    }
    if (AugmentStatsText* const block = augmentStatsText_.Get()) {
        block->GetGameObject().SetActive(false);
    }
}

void AugmentOrFatalityTooltip::Hide() {
    // Only the tooltip's own object is switched off; the blocks keep their state and text until
    // the next show call sets them.
    GetGameObject().SetActive(false);
}

} // namespace vexium
