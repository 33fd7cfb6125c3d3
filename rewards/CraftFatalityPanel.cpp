/*
 * Fills the recipe panel from two services, one giving the recipe's augments and the other their
 * run levels. Both services and a non-empty recipe are required before anything shown is touched.
 */
#include "rewards/CraftFatalityPanel.h"

#include "core/services/ServicesContainer.h"
#include "rewards/AugmentCounterForCraft.h"
#include "rewards/CraftFatalityService.h"

namespace vexium {

void CraftFatalityPanel::Populate(AugmentType augmentToStartCraft) {
    const CraftFatalityService* const craft = ServicesContainer::GetService<CraftFatalityService>();
    const AugmentCounterForCraft* const counter = ServicesContainer::GetService<AugmentCounterForCraft>();
    if (craft == nullptr || counter == nullptr) {
        return;
    }
    std::vector<AugmentType> recipe = craft->GetAugmentsForFatalityCraft(augmentToStartCraft);
    if (recipe.empty()) {
        return;
    }
    // Stored only after the checks above, so ShownRecipe keeps matching the recipe last drawn.
    augmentsForFatalityCraft_ = std::move(recipe);
    // The loop stops at the end of the shorter list, so a recipe and a view list of different
    // lengths are not indexed out of range.
    for (std::size_t i = 0; i < augmentsForFatalityCraft_.size() && i < augmentViewWithLevels_.size(); ++i) {
        if (AugmentViewWithLevels* const view = augmentViewWithLevels_[i].Get()) {
            const AugmentType augment = augmentsForFatalityCraft_[i];
            view->Render(augment, augment == augmentToStartCraft, counter->GetAugmentLevel(augment));
        }
    }
    if (FatalityImageAndName* const picture = fatalityImageAndName_.Get()) {
        picture->RenderFatalityImageAndName(augmentToStartCraft, true);
    }
}

} // namespace vexium
