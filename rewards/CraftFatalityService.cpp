/*
 * Answers recipe questions by joining two tables: one lists the recipes and their synergies, the
 * other maps a synergy to its augment. Recipes and AugmentOf wrap the table lookups and absorb a
 * missing table, so the other queries need no checks of their own. The run's levels come from the
 * counter and matter only to GetFullFatalities.
 */
#include "rewards/CraftFatalityService.h"

#include "rewards/AugmentCounterForCraft.h"

#include <algorithm>

namespace vexium {

void CraftFatalityService::SetAugmentCounterForCraft(AugmentCounterForCraft& counter) {
    augmentCounterForCraft_ = counter;
}

std::vector<std::shared_ptr<const FatalityCardsConfigSo>> CraftFatalityService::Recipes() const {
    std::vector<std::shared_ptr<const FatalityCardsConfigSo>> recipes;
    if (fatalitiesAttachedAugmentsConfigSo_) {
        for (const FatalityType type : fatalitiesAttachedAugmentsConfigSo_->FatalitiesKeys()) {
            recipes.push_back((*fatalitiesAttachedAugmentsConfigSo_)[type]);
        }
    }
    return recipes;
}

std::optional<AugmentType> CraftFatalityService::AugmentOf(SynergyType synergy) const {
    // The key is checked first, so the lookup below runs only for a synergy the map holds.
    if (!augmentsToSynergiesContainerSo_ || !augmentsToSynergiesContainerSo_->ContainsKey(synergy)) {
        return std::nullopt;
    }
    return (*augmentsToSynergiesContainerSo_)[synergy];
}

std::shared_ptr<const FatalityCardsConfigSo>
CraftFatalityService::GetFatalityConfig(AugmentType augment) const {
    for (const std::shared_ptr<const FatalityCardsConfigSo>& recipe : Recipes()) {
        for (const SynergyType synergy : recipe->AttachedSynergies()) {
            // An empty optional never equals an augment, so a synergy without a mapping is passed
            // over here.
            if (AugmentOf(synergy) == augment) {
                return recipe;
            }
        }
    }
    return nullptr;
}

FatalityType CraftFatalityService::GetFatalityType(AugmentType augment) const {
    const std::shared_ptr<const FatalityCardsConfigSo> recipe = GetFatalityConfig(augment);
    return recipe ? recipe->AttachedFatalityType() : FatalityType::Destruction;
}

std::vector<AugmentType> CraftFatalityService::GetAugmentsForFatalityCraft(AugmentType fromAugment) const {
    std::vector<AugmentType> augments;
    const std::shared_ptr<const FatalityCardsConfigSo> recipe = GetFatalityConfig(fromAugment);
    if (!recipe) {
        return augments;
    }
    const std::vector<SynergyType>& synergies = recipe->AttachedSynergies();
    // The limit counts synergies, not augments found: if one of the first four has no augment, the
    // result has three entries and a fifth synergy does not fill the gap.
    const std::size_t count = std::min(synergies.size(), FatalitiesAttachedAugmentsConfigSo::RecipeSize);
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::optional<AugmentType> augment = AugmentOf(synergies[i])) {
            augments.push_back(*augment);
        }
    }
    return augments;
}

std::vector<FatalityCraftData> CraftFatalityService::GetFullFatalities() const {
    std::vector<FatalityCraftData> fatalities;
    const AugmentCounterForCraft* const counter = augmentCounterForCraft_.Get();
    for (const std::shared_ptr<const FatalityCardsConfigSo>& recipe : Recipes()) {
        FatalityCraftData data;
        for (const SynergyType synergy : recipe->AttachedSynergies()) {
            if (const std::optional<AugmentType> augment = AugmentOf(synergy)) {
                data.Augments.push_back(*augment);
                const int level = counter != nullptr ? counter->GetAugmentLevel(*augment) : 0;
                // The flag can only be lowered: levels 3, 3, 2 and 3 clear it at the third augment
                // and the fourth cannot restore it. Without a counter the levels count as 0.
                data.IsGained = data.IsGained && level >= AugmentCounterForCraft::MaxAugmentLevel;
            }
        }
        fatalities.push_back(std::move(data));
    }
    return fatalities;
}

} // namespace vexium
