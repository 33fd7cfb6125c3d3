#pragma once

#include "core/services/InstantService.h"
#include "data/augments/AugmentType.h"
#include "engine/core/Object.h"
#include "powers/synergies/ISynergyConfig.h"
#include "rewards/PowerUpCardType.h"

#include <map>
#include <vector>

namespace vexium {

class SynergiesContainerService;

// Which synergies depend on which cards of the older card shop, and through them which augments:
// indexed once at start-up from the synergies whose scheme involves cards.
class SynergiesDependenciesContainerService : public InstantService {
public:
    // Once; needs the synergies' container service installed before it.
    void InitializeService() override;

    // The configurations depending on a card; throws std::out_of_range for a card without any.
    const std::vector<const ISynergyConfig*>& GetCardDependenceSynergies(PowerUpCardType cardType) const;
    bool ContainsCardDependenceSynergies(PowerUpCardType cardType) const {
        return cardDependenceSynergies_.contains(cardType);
    }
    // The cards the synergy acting on an augment depends on.
    bool ContainsAugmentCardDependencies(AugmentType augmentType) const {
        return augmentCardDependenceSynergies_.contains(augmentType);
    }
    // Throws std::out_of_range for an augment without any.
    const std::vector<PowerUpCardType>& GetAugmentCardDependence(AugmentType augmentType) const {
        return augmentCardDependenceSynergies_.at(augmentType);
    }
    // The augments whose synergies depend on a card.
    bool ContainsCardAugmentDependencies(PowerUpCardType cardType) const {
        return cardAugmentDependencies_.contains(cardType);
    }
    // Throws std::out_of_range for a card without any.
    const std::vector<AugmentType>& GetCardAugmentDependence(PowerUpCardType cardType) const {
        return cardAugmentDependencies_.at(cardType);
    }

private:
    engine::Ref<SynergiesContainerService> synergiesContainerService_;
    std::map<PowerUpCardType, std::vector<const ISynergyConfig*>> cardDependenceSynergies_;
    std::map<AugmentType, std::vector<PowerUpCardType>> augmentCardDependenceSynergies_;
    std::map<PowerUpCardType, std::vector<AugmentType>> cardAugmentDependencies_;
    bool initialized_ = false;
};

} // namespace vexium
