#pragma once

#include "core/services/InstantService.h"
#include "data/augments/AugmentType.h"
#include "engine/core/Object.h"
#include "powers/model/FatalitiesAttachedAugmentsConfigSo.h"
#include "powers/model/FatalityCardsConfigSo.h"
#include "powers/model/FatalityType.h"
#include "powers/model/SynergyType.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace vexium {

class ActiveSynergiesService;
struct GameplaySessionFinishedEvent;
class SynergiesContainerService;

// The fatalities granted in the current run, which the hero's fatalities spawn from at the run's
// start, and the recipes' lookups by synergy. The list is emptied at the end of every run. A recipe
// whose synergies all reach the top tier is granted too, but nothing in the game raises the tiers.
class FatalitiesControlService : public InstantService {
public:
    // Once; needs the synergy services installed before it.
    void InitializeService() override;

    // Appends each type to the run's list, in list order.
    void AddActiveFatalities(const std::vector<FatalityType>& fatalitiesToAdd);
    // The first recipe, in table order, naming the synergy; nullptr (and an error line) when none
    // does.
    std::shared_ptr<const FatalityCardsConfigSo> GetAttachedFatality(SynergyType fromSynergy) const;

    const std::vector<FatalityType>& ActiveFatalities() const { return activeFatalities_; }
    const std::set<AugmentType>& AugmentsInUse() const { return augmentsInUse_; }

    // Scene set-up: the recipe table the level-up pick reads.
    void
    SetFatalitiesAttachedAugmentsConfig(std::shared_ptr<const FatalitiesAttachedAugmentsConfigSo> recipes) {
        fatalitiesAttachedAugmentsConfig_ = std::move(recipes);
    }

protected:
    void OnDestroy() override;

private:
    // Grants every recipe, in table order, whose synergies have all reached the top tier.
    void HandleMaxTierSynergiesChanged();
    void OnSessionFinished(const GameplaySessionFinishedEvent& e);

    std::shared_ptr<const FatalitiesAttachedAugmentsConfigSo> fatalitiesAttachedAugmentsConfig_;
    std::vector<FatalityType> activeFatalities_;
    std::set<FatalityType> activatedFatalitiesHashSet_;
    std::set<AugmentType> augmentsInUse_;
    engine::Ref<ActiveSynergiesService> activeSynergiesService_;
    engine::Ref<SynergiesContainerService> synergiesContainerService_;
    bool initialized_ = false;
};

} // namespace vexium
