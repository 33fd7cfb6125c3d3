#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/InstantService.h"
#include "engine/core/Object.h"
#include "powers/model/SynergyType.h"
#include "powers/synergies/ISynergyConfig.h"

#include <set>
#include <utility>
#include <vector>

namespace vexium {

struct GameplaySessionFinishedEvent;
class OnCardsCollectionChangedEvent;
class SynergiesContainerService;
class SynergiesDependenciesContainerService;

// The run's synergy tiers, raised by the cards of the older card shop that a synergy depends on, and
// the synergies that reached the top tier. The game's runs add no cards, so these stay empty.
class ActiveSynergiesService : public InstantService {
public:
    // Once; needs both synergy services installed before it.
    void InitializeService() override;

    bool ContainsKey(SynergyType synergyType) const;
    // The synergies with a tier, in the order they gained it.
    std::vector<SynergyType> ActiveSynergies() const;
    // 0 for a synergy without a tier.
    int GetSynergyLevel(SynergyType synergyType) const;
    // The configuration's tier at the synergy's tier; nullptr without either.
    const ISynergyTier* GetSynergyTier(SynergyType synergyType) const;
    const std::set<SynergyType>& MaxLevelSynergiesHashSet() const { return maxLevelSynergiesHashSet_; }

    // A synergy joined the top tier.
    MulticastEvent<> MaxTierSynergiesCollectionChangedEvent;

    // Raises the tier of every synergy that depends on the card.
    void RaiseSynergiesOf(PowerUpCardType card);

protected:
    void OnDestroy() override;

private:
    void HandleCardsCollectionChanged(const OnCardsCollectionChangedEvent& e);
    void OnSessionFinished(const GameplaySessionFinishedEvent& e);
    void RaiseTier(SynergyType synergy);
    void Clear();

    engine::Ref<SynergiesContainerService> synergiesContainerService_;
    engine::Ref<SynergiesDependenciesContainerService> synergiesDependenciesContainerService_;
    std::vector<std::pair<SynergyType, int>> activeSynergiesDict_;
    std::set<SynergyType> maxLevelSynergiesHashSet_;
    bool initialized_ = false;
};

} // namespace vexium
