#pragma once

#include "core/services/InstantService.h"
#include "data/augments/AugmentType.h"
#include "engine/core/Object.h"
#include "powers/model/AugmentsToSynergiesContainerSo.h"
#include "powers/model/FatalitiesAttachedAugmentsConfigSo.h"
#include "powers/model/FatalityCardsConfigSo.h"
#include "powers/model/FatalityType.h"
#include "rewards/FatalityCraftData.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vexium {

class AugmentCounterForCraft;

// The run's recipe questions: which recipe an augment belongs to (the first, in the recipe table's
// order, with a synergy of that augment), which fatality that is, and which recipes are complete.
class CraftFatalityService : public InstantService {
public:
    void InitializeService() override {}

    // nullptr when the augment is in no recipe.
    std::shared_ptr<const FatalityCardsConfigSo> GetFatalityConfig(AugmentType augment) const;
    // Destruction when the augment is in no recipe.
    FatalityType GetFatalityType(AugmentType augment) const;
    // The augments of the first four synergies of the augment's recipe, in recipe order; empty when
    // it is in no recipe.
    std::vector<AugmentType> GetAugmentsForFatalityCraft(AugmentType fromAugment) const;
    // Every recipe in table order with all its augments, gained when each is at run level 3.
    std::vector<FatalityCraftData> GetFullFatalities() const;

    // The recipes in table order (empty without a table).
    std::vector<std::shared_ptr<const FatalityCardsConfigSo>> Recipes() const;
    // The augment of a synergy; none for a synergy the map lacks.
    std::optional<AugmentType> AugmentOf(SynergyType synergy) const;

    // The tables the recipes are read through, for the services that share them.
    const std::shared_ptr<const FatalitiesAttachedAugmentsConfigSo>& RecipeTable() const {
        return fatalitiesAttachedAugmentsConfigSo_;
    }
    const std::shared_ptr<const AugmentsToSynergiesContainerSo>& AugmentsToSynergies() const {
        return augmentsToSynergiesContainerSo_;
    }

    // Scene set-up.
    void SetConfigs(std::shared_ptr<const FatalitiesAttachedAugmentsConfigSo> recipes,
                    std::shared_ptr<const AugmentsToSynergiesContainerSo> augmentsToSynergies) {
        fatalitiesAttachedAugmentsConfigSo_ = std::move(recipes);
        augmentsToSynergiesContainerSo_ = std::move(augmentsToSynergies);
    }
    void SetAugmentCounterForCraft(AugmentCounterForCraft& counter);

private:
    std::shared_ptr<const FatalitiesAttachedAugmentsConfigSo> fatalitiesAttachedAugmentsConfigSo_;
    std::shared_ptr<const AugmentsToSynergiesContainerSo> augmentsToSynergiesContainerSo_;
    engine::Ref<AugmentCounterForCraft> augmentCounterForCraft_;
};

} // namespace vexium
