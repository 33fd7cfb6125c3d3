/*
 * Turns the synergy configurations around, so that a card leads to the synergies and augments that
 * depend on it, and an augment to its cards. The maps are filled once from the container service's
 * index, which must be built by then. They hold plain pointers to configurations that the
 * container service keeps alive.
 */
#include "powers/synergies/SynergiesDependenciesContainerService.h"

#include "core/services/ServicesContainer.h"
#include "powers/synergies/SynergiesContainerService.h"

#include <algorithm>

namespace vexium {

namespace {

// Keeps first-seen order and skips repeats with a linear search.
template <class T> void AppendOnce(std::vector<T>& list, const T& value) {
    if (std::ranges::find(list, value) == list.end()) {
        list.push_back(value);
    }
}

} // namespace

void SynergiesDependenciesContainerService::InitializeService() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    synergiesContainerService_ = ServicesContainer::GetService<SynergiesContainerService>();
    cardDependenceSynergies_.clear();
    augmentCardDependenceSynergies_.clear();
    cardAugmentDependencies_.clear();
    const SynergiesContainerService* const container = synergiesContainerService_.Get();
    if (container == nullptr) {
        return;
    }
    for (const ISynergyConfig* const config : container->SynergyConfigs()) {
        const SynergyDependenceScheme scheme = config->DependenceScheme();
        // Synergies of other schemes are left out even if one of their dependencies names a card.
        if (scheme != SynergyDependenceScheme::AugmentCard && scheme != SynergyDependenceScheme::Mixed) {
            continue;
        }
        const bool targetsAugment = config->SynergyTargetUnit().UnitType() == SynergyUnitType::Augment;
        // Used only when the target unit is an augment, which targetsAugment records.
        const AugmentType augment = config->SynergyTargetUnit().AugmentDependenceType();
        for (const SynergyDependence& dependence : config->SynergyDependencies()) {
            if (dependence.DependenceForm() != SynergyDependenceType::FromCard) {
                continue;
            }
            const PowerUpCardType card = dependence.CardDependenceType();
            // A synergy acting on augment A with cards C and D is listed under both C and D; A
            // then lists C and D, and each card lists A. Entries are created only when something
            // is added, so a key that is present never has an empty list.
            AppendOnce(cardDependenceSynergies_[card], config);
            if (targetsAugment) {
                AppendOnce(augmentCardDependenceSynergies_[augment], card);
                AppendOnce(cardAugmentDependencies_[card], augment);
            }
        }
    }
}

const std::vector<const ISynergyConfig*>&
SynergiesDependenciesContainerService::GetCardDependenceSynergies(PowerUpCardType cardType) const {
    // Throws for a card without an entry, so callers check ContainsCardDependenceSynergies first.
    return cardDependenceSynergies_.at(cardType);
}

} // namespace vexium
