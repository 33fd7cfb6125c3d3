#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "rewards/AugmentViewWithLevels.h"
#include "rewards/FatalityImageAndName.h"

#include <utility>
#include <vector>

namespace vexium {

// The recipe panel of the level-up screen: the selected augment's recipe, its four augments with
// their run levels (the selected one pulsing the level its pick would reach) and the fatality it
// earns. An offer without a recipe (the Heal option) leaves the last recipe shown.
class CraftFatalityPanel : public engine::Component {
public:
    void Populate(AugmentType augmentToStartCraft);

    const std::vector<AugmentType>& ShownRecipe() const { return augmentsForFatalityCraft_; }

    // Template set-up.
    void SetParts(FatalityImageAndName& fatalityImageAndName,
                  std::vector<engine::Ref<AugmentViewWithLevels>> augmentViewWithLevels) {
        fatalityImageAndName_ = fatalityImageAndName;
        augmentViewWithLevels_ = std::move(augmentViewWithLevels);
    }

private:
    engine::Ref<FatalityImageAndName> fatalityImageAndName_;
    std::vector<engine::Ref<AugmentViewWithLevels>> augmentViewWithLevels_;
    std::vector<AugmentType> augmentsForFatalityCraft_;
};

} // namespace vexium
