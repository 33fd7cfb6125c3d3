/*
 * Keeps the run's granted fatalities in an ordered list, with a set beside it that tells whether a
 * type was already granted. Types come in two ways: handed over through AddActiveFatalities, or
 * found when the top-tier synergies change and a recipe turns out complete. The second way also
 * records the augments involved and publishes an event, which FatalitiesSpawnControl answers by
 * spawning the fatality. The end of a session empties the list and both sets, while the recipe
 * table and the service references stay.
 */
#include "powers/fatalities/FatalitiesControlService.h"

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/DebugExtensions.h"
#include "core/utilities/EnumExtensions.h"
#include "powers/synergies/ActiveSynergiesService.h"
#include "powers/synergies/SynergiesContainerService.h"
#include "rewards/AddActiveFatalityEvent.h"

#include <algorithm>

namespace vexium {

void FatalitiesControlService::InitializeService() {
    // A second call would add the same listeners again, so the flag lets just the first one
    // through.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    activeSynergiesService_ = ServicesContainer::GetService<ActiveSynergiesService>();
    synergiesContainerService_ = ServicesContainer::GetService<SynergiesContainerService>();
    if (ActiveSynergiesService* const synergies = activeSynergiesService_.Get()) {
        synergies->MaxTierSynergiesCollectionChangedEvent.AddListener(
            this, &FatalitiesControlService::HandleMaxTierSynergiesChanged);
    }
    PubSubService::RegisterListener<GameplaySessionFinishedEvent>(
        this, &FatalitiesControlService::OnSessionFinished);
}

void FatalitiesControlService::OnDestroy() {
    if (!initialized_) {
        return;
    }
    if (ActiveSynergiesService* const synergies = activeSynergiesService_.Get()) {
        synergies->MaxTierSynergiesCollectionChangedEvent.RemoveListener(
            this, &FatalitiesControlService::HandleMaxTierSynergiesChanged);
    }
    PubSubService::UnregisterListener<GameplaySessionFinishedEvent>(
        this, &FatalitiesControlService::OnSessionFinished);
}

// Publishes nothing, so a spawn control already running creates no object for these types. The set
// entry is what later keeps HandleMaxTierSynergiesChanged from granting the same type again.
void FatalitiesControlService::AddActiveFatalities(const std::vector<FatalityType>& fatalitiesToAdd) {
    for (const FatalityType type : fatalitiesToAdd) {
        activeFatalities_.push_back(type);
        activatedFatalitiesHashSet_.insert(type);
    }
}

std::shared_ptr<const FatalityCardsConfigSo>
FatalitiesControlService::GetAttachedFatality(SynergyType fromSynergy) const {
    if (fatalitiesAttachedAugmentsConfig_) {
        for (const FatalityType type : fatalitiesAttachedAugmentsConfig_->FatalitiesKeys()) {
            const std::shared_ptr<const FatalityCardsConfigSo>& recipe =
                (*fatalitiesAttachedAugmentsConfig_)[type];
            if (std::ranges::find(recipe->AttachedSynergies(), fromSynergy) !=
                recipe->AttachedSynergies().end()) {
                return recipe;
            }
        }
    }
    DebugExtensions::DebugMessage(EnumExtensions::NameOf(fromSynergy) + " fatality not found!",
                                  DebugExtensions::MessageType::Error);
    return nullptr;
}

void FatalitiesControlService::HandleMaxTierSynergiesChanged() {
    const ActiveSynergiesService* const synergies = activeSynergiesService_.Get();
    if (synergies == nullptr || !fatalitiesAttachedAugmentsConfig_) {
        return;
    }
    const SynergiesContainerService* const container = synergiesContainerService_.Get();
    const AugmentsToSynergiesContainerSo* const map =
        container != nullptr ? container->AugmentsToSynergiesContainer() : nullptr;
    for (const FatalityType type : fatalitiesAttachedAugmentsConfig_->FatalitiesKeys()) {
        if (activatedFatalitiesHashSet_.contains(type)) {
            continue;
        }
        const std::vector<SynergyType>& recipe =
            (*fatalitiesAttachedAugmentsConfig_)[type]->AttachedSynergies();
        // A recipe of two synergies with one at the top tier stays incomplete and is tested again
        // at the next change; a recipe that names none passes at once.
        const bool complete = std::ranges::all_of(recipe, [synergies](SynergyType synergy) {
            return synergies->MaxLevelSynergiesHashSet().contains(synergy);
        });
        if (!complete) {
            continue;
        }
        // Both collections are updated before the event goes out, so a listener that reads them
        // already finds the new type.
        activeFatalities_.push_back(type);
        activatedFatalitiesHashSet_.insert(type);
        for (const SynergyType synergy : recipe) {
            // A synergy without an entry in the map adds no augment, and the fatality is granted
            // all the same.
            if (map != nullptr && map->ContainsKey(synergy)) {
                augmentsInUse_.insert((*map)[synergy]);
            }
        }
        PubSubService::Publish(AddActiveFatalityEvent(type));
    }
}

// Emptying the set along with the list lets the same recipe be granted again in the next run.
void FatalitiesControlService::OnSessionFinished(const GameplaySessionFinishedEvent& /*e*/) {
    activeFatalities_.clear();
    activatedFatalitiesHashSet_.clear();
    augmentsInUse_.clear();
}

} // namespace vexium
