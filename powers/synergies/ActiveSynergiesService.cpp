/*
 * Keeps the synergy tiers of the current run. A card added to the collection arrives as an event,
 * the dependencies service names the synergies that depend on it, and each of those rises by one
 * tier. A synergy that reaches the top tier also enters a set that blocks further raises. The end
 * of the session empties both collections, while the listeners stay registered until the service
 * is destroyed.
 */
#include "powers/synergies/ActiveSynergiesService.h"

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "powers/synergies/SynergiesContainerService.h"
#include "powers/synergies/SynergiesDependenciesContainerService.h"
#include "rewards/InGameShopController.h"

#include <algorithm>

namespace vexium {

namespace {

// Lets the searches below compare a synergy with the first half of each pair in the list.
constexpr auto kActiveSynergyKey = [](const std::pair<SynergyType, int>& entry) { return entry.first; };

} // namespace

void ActiveSynergiesService::InitializeService() {
    // A second call must not register the two listeners again.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    synergiesContainerService_ = ServicesContainer::GetService<SynergiesContainerService>();
    synergiesDependenciesContainerService_ =
        ServicesContainer::GetService<SynergiesDependenciesContainerService>();
    PubSubService::RegisterListener<OnCardsCollectionChangedEvent>(
        this, &ActiveSynergiesService::HandleCardsCollectionChanged);
    PubSubService::RegisterListener<GameplaySessionFinishedEvent>(this,
                                                                  &ActiveSynergiesService::OnSessionFinished);
}

void ActiveSynergiesService::OnDestroy() {
    Clear();
    // The listeners exist only after InitializeService, so a service that was never initialized
    // has nothing to unregister.
    if (initialized_) {
        PubSubService::UnregisterListener<OnCardsCollectionChangedEvent>(
            this, &ActiveSynergiesService::HandleCardsCollectionChanged);
        PubSubService::UnregisterListener<GameplaySessionFinishedEvent>(
            this, &ActiveSynergiesService::OnSessionFinished);
    }
}

bool ActiveSynergiesService::ContainsKey(SynergyType synergyType) const {
    return std::ranges::find(activeSynergiesDict_, synergyType, kActiveSynergyKey) !=
           activeSynergiesDict_.end();
}

std::vector<SynergyType> ActiveSynergiesService::ActiveSynergies() const {
    std::vector<SynergyType> synergies;
    for (const auto& [synergy, tier] : activeSynergiesDict_) {
        synergies.push_back(synergy);
    }
    return synergies;
}

int ActiveSynergiesService::GetSynergyLevel(SynergyType synergyType) const {
    const auto entry = std::ranges::find(activeSynergiesDict_, synergyType, kActiveSynergyKey);
    return entry != activeSynergiesDict_.end() ? entry->second : 0;
}

const ISynergyTier* ActiveSynergiesService::GetSynergyTier(SynergyType synergyType) const {
    const SynergiesContainerService* const container = synergiesContainerService_.Get();
    const auto entry = std::ranges::find(activeSynergiesDict_, synergyType, kActiveSynergyKey);
    // GetSynergy throws for a synergy without a configuration, so ContainsKey is asked first and
    // the caller gets nullptr instead.
    if (entry == activeSynergiesDict_.end() || container == nullptr || !container->ContainsKey(synergyType)) {
        return nullptr;
    }
    return container->GetSynergy(synergyType).GetSynergyTier(entry->second);
}

void ActiveSynergiesService::HandleCardsCollectionChanged(const OnCardsCollectionChangedEvent& e) {
    RaiseSynergiesOf(e.AddedCard().cardType);
}

void ActiveSynergiesService::RaiseSynergiesOf(PowerUpCardType card) {
    const SynergiesDependenciesContainerService* const dependencies =
        synergiesDependenciesContainerService_.Get();
    // This check keeps an ordinary card, on which no synergy depends, from making the lookup below
    // throw.
    if (dependencies == nullptr || !dependencies->ContainsCardDependenceSynergies(card)) {
        return;
    }
    // The list holds a configuration once and the container keeps one per synergy, so one card
    // raises a synergy by a single tier even if its dependencies name that card twice.
    for (const ISynergyConfig* const config : dependencies->GetCardDependenceSynergies(card)) {
        RaiseTier(config->AttachedSynergyType());
    }
}

// Gives a synergy its first tier or moves it up by one. With a top tier of 3, the first card adds
// it at 1, the second makes it 2, the third makes it 3 and puts it in the maxed set, and a fourth
// returns at once.
void ActiveSynergiesService::RaiseTier(SynergyType synergy) {
    if (maxLevelSynergiesHashSet_.contains(synergy)) {
        return;
    }
    const auto entry = std::ranges::find(activeSynergiesDict_, synergy, kActiveSynergyKey);
    if (entry == activeSynergiesDict_.end()) {
        // The first tier is given without comparing it with the top.
        activeSynergiesDict_.emplace_back(synergy, 1);
        return;
    }
    entry->second += 1;
    const SynergiesContainerService* const container = synergiesContainerService_.Get();
    // Without the container the limit is 0, so a second raise already counts as reaching the top.
    const int maxTier = container != nullptr ? container->MaxSynergyTier() : 0;
    if (entry->second >= maxTier) {
        // The synergy joins the set before the event, so listeners that read the set find it
        // there.
        maxLevelSynergiesHashSet_.insert(synergy);
        MaxTierSynergiesCollectionChangedEvent.Invoke();
    }
}

void ActiveSynergiesService::OnSessionFinished(const GameplaySessionFinishedEvent& /*e*/) {
    Clear();
}

// Both collections are emptied together: a synergy left in the maxed set could not gain a tier in
// the next run.
void ActiveSynergiesService::Clear() {
    activeSynergiesDict_.clear();
    maxLevelSynergiesHashSet_.clear();
}

} // namespace vexium
