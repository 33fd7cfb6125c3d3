#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "powers/model/FatalityCardsConfigSo.h"
#include "rewards/AugmentStatsText.h"
#include "rewards/AugmentView.h"
#include "rewards/FatalityTooltipDescription.h"

namespace vexium {

// The one tooltip of the pause panel's gains: an augment's text block or a fatality's name and
// description, whichever entry was pressed last.
class AugmentOrFatalityTooltip : public engine::Component {
public:
    // The tooltip shown with the augment block filled for the view's augment; the fatality block
    // hidden.
    void ShowAugmentData(const AugmentView& augmentView);
    // The tooltip shown with the fatality block filled; the augment block hidden.
    void ShowFatalityData(const FatalityCardsConfigSo& config);
    void Hide();

    AugmentStatsText* AugmentBlock() const { return augmentStatsText_.Get(); }
    FatalityTooltipDescription* FatalityBlock() const { return fatalityTooltipDescription_.Get(); }

    // Scene set-up: the two blocks, each on its own object under the tooltip's.
    void SetBlocks(AugmentStatsText& augmentStatsText,
                   FatalityTooltipDescription& fatalityTooltipDescription) {
        augmentStatsText_ = augmentStatsText;
        fatalityTooltipDescription_ = fatalityTooltipDescription;
    }

private:
    engine::Ref<AugmentStatsText> augmentStatsText_;
    engine::Ref<FatalityTooltipDescription> fatalityTooltipDescription_;
};

} // namespace vexium
