#pragma once

#include "data/augments/AugmentType.h"
#include "data/augments/ShopCardSO.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "rewards/CardStatIconsSO.h"
#include "rewards/CardStatType.h"
#include "rewards/StatComponent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vexium {

// The text block of an augment in the run's panels: its name in its tier's colour, its description
// (for the Heal option, None: "Heal" in white and what it heals), and one line per stat its card
// changes, in a fixed order, as far as there are lines.
class AugmentStatsText : public engine::Component {
public:
    static constexpr const char* kHealName = "Heal";
    static constexpr const char* kHealDescription = "Heals hero by 40 heal points";
    static constexpr float ShownThreshold = 0.0001f;

    void Populate(AugmentType augmentType);
    // The icon of a stat; empty without one.
    std::string StatIcon(CardStatType type) const;

    // Scene set-up; a block without stat lines shows the name and description only.
    void SetTexts(engine::Text& augmentName, engine::Text& augmentDescription) {
        augmentName_ = augmentName;
        augmentDescription_ = augmentDescription;
    }
    void SetStatComponents(std::vector<engine::Ref<StatComponent>> statComponents) {
        statComponents_ = std::move(statComponents);
    }
    void SetCardStatIcons(std::shared_ptr<const CardStatIconsSO> icons) { cardStatIcons_ = std::move(icons); }

private:
    void HideLines();

    engine::Ref<engine::Text> augmentName_;
    engine::Ref<engine::Text> augmentDescription_;
    std::vector<engine::Ref<StatComponent>> statComponents_;
    std::shared_ptr<const CardStatIconsSO> cardStatIcons_;
    std::shared_ptr<const ShopCardSO> card_;
};

} // namespace vexium
