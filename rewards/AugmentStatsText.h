#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace vexium {

// The text block of an augment in the run's panels: its name in its tier's colour and its
// description (for the Heal option, None: "Heal" in white and what it heals). The stat lines
// join with the stat cards.
class AugmentStatsText : public engine::Component {
public:
    static constexpr const char* kHealName = "Heal";
    static constexpr const char* kHealDescription = "Heals hero by 40 heal points";

    void Populate(AugmentType augmentType);

    // Scene set-up.
    void SetTexts(engine::Text& augmentName, engine::Text& augmentDescription) {
        augmentName_ = augmentName;
        augmentDescription_ = augmentDescription;
    }

private:
    engine::Ref<engine::Text> augmentName_;
    engine::Ref<engine::Text> augmentDescription_;
};

} // namespace vexium
