/*
 * Fills the panel for one augment by following a chain of lookups: augment to synergy, synergy to
 * its fatality recipe, then each synergy of the recipe back to an augment for its cell.
 * SetupFatalityDescription drives this and calls FetchServices first; LegacyLevel supplies the
 * level shown in each cell from the cards picked in the shop. Services and scene objects are held
 * as references that may be empty, so they are tested before use.
 */
#include "powers/legacyshop/FatalityDescriptionPanel.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/DebugExtensions.h"
#include "core/utilities/EnumExtensions.h"
#include "data/augments/AugmentsDataController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "powers/fatalities/FatalitiesControlService.h"
#include "powers/model/FatalitiesSpawnService.h"
#include "powers/synergies/ActiveSynergiesService.h"
#include "powers/synergies/SynergiesContainerService.h"
#include "powers/synergies/SynergiesDependenciesContainerService.h"
#include "rewards/AugmentDependencyCell.h"
#include "rewards/InGameShopController.h"

#include <algorithm>
#include <memory>

namespace vexium {

namespace {

// Both the point where LegacyLevel stops adding picks and the upper bound of its result.
constexpr int kLegacyShopTopLevel = 3;

} // namespace

void FatalityDescriptionPanel::FetchServices() {
    if (initialized_) {
        return;
    }
    // Set before the lookups, so they run once per panel; a service that was not found then is not
    // asked for again.
    initialized_ = true;
    synergiesContainerService_ = ServicesContainer::GetService<SynergiesContainerService>();
    activeSynergiesService_ = ServicesContainer::GetService<ActiveSynergiesService>();
    fatalitiesControlService_ = ServicesContainer::GetService<FatalitiesControlService>();
    fatalitiesSpawnService_ = ServicesContainer::GetService<FatalitiesSpawnService>();
    synergiesDependenciesContainerService_ =
        ServicesContainer::GetService<SynergiesDependenciesContainerService>();
    augmentsDataController_ = AugmentsDataController::I();
}

// Uses the dependencies reference that FetchServices fills and does not fetch it itself, so the
// result is 0 until SetupFatalityDescription has run.
int FatalityDescriptionPanel::LegacyLevel(AugmentType augment) const {
    const SynergiesDependenciesContainerService* const dependencies =
        synergiesDependenciesContainerService_.Get();
    const InGameShopController* const shop = scene_.inGameShopController.Get();
    if (dependencies == nullptr || !dependencies->ContainsAugmentCardDependencies(augment) ||
        shop == nullptr) {
        return 0;
    }
    const std::vector<PowerUpCardType>& cards = dependencies->GetAugmentCardDependence(augment);
    int level = 0;
    for (const SelectedCard& card : shop->selectedCards) {
        if (level >= kLegacyShopTopLevel) {
            break;
        }
        if (std::ranges::find(cards, card.cardType) != cards.end()) {
            level += card.pickedTimes;
        }
    }
    // One card can carry the sum past the cap: picks of 2 and 2 make 4, which is returned as 3.
    return std::clamp(level, 0, kLegacyShopTopLevel);
}

void FatalityDescriptionPanel::SetupFatalityDescription(AugmentType augment) {
    FetchServices();
    const SynergiesContainerService* const container = synergiesContainerService_.Get();
    const AugmentsToSynergiesContainerSo* const map =
        container != nullptr ? container->AugmentsToSynergiesContainer() : nullptr;
    std::shared_ptr<const FatalityCardsConfigSo> recipe;
    std::optional<SynergyType> ownSynergy;
    // The recipe is set only if every step succeeds: the augment has a synergy, the container
    // knows that synergy, and the fatalities service has a fatality attached to it.
    if (map != nullptr && map->ContainsKey(augment)) {
        ownSynergy = (*map)[augment];
        if (container->ContainsKey(*ownSynergy)) {
            if (const FatalitiesControlService* const fatalities = fatalitiesControlService_.Get()) {
                recipe = fatalities->GetAttachedFatality(*ownSynergy);
            }
        }
    }
    // Any failed step above ends here, with the cells and picture left as they were. Past this
    // point map and ownSynergy are sure to be set, since the recipe was found through them; the
    // loop below dereferences both without another test.
    if (!recipe) {
        DebugExtensions::DebugMessage(EnumExtensions::NameOf(augment) + " fatality not found!",
                                      DebugExtensions::MessageType::Error);
        return;
    }
    const std::vector<SynergyType>& synergies = recipe->AttachedSynergies();
    const ActiveSynergiesService* const active = activeSynergiesService_.Get();
    const AugmentsDataController* const augments = augmentsDataController_.Get();
    // Cells and synergies are paired by position, and the shorter list sets the limit: 4 cells and
    // 3 synergies fill cells 0 to 2.
    const std::size_t count = std::min(scene_.augmentDependencyCells.size(), synergies.size());
    for (std::size_t i = 0; i < count; ++i) {
        AugmentDependencyCell* const cell = scene_.augmentDependencyCells[i].Get();
        if (cell == nullptr) {
            continue;
        }
        const SynergyType synergy = synergies[i];
        // A synergy with no augment has nothing to show, so its cell is hidden; a later call that
        // does fill the cell turns it on again.
        if (!map->ContainsKey(synergy)) {
            cell->GetGameObject().SetActive(false);
            continue;
        }
        const AugmentType member = (*map)[synergy];
        std::string background;
        std::string icon;
        // Without the augments data the background and icon stay empty strings, and the cell is
        // still set up with its level and frame.
        if (augments != nullptr) {
            background =
                augments->GetAugmentRarityView(augments->GetAugmentByType(member).Tier).SquaredSprite();
            icon = augments->GetAugmentSpriteByType(member);
        }
        cell->Setup(background, icon,
                    active != nullptr && active->MaxLevelSynergiesHashSet().contains(synergy));
        cell->SetLevel(LegacyLevel(member));
        // The frame goes to the synergy that led to this recipe, which marks the augment asked
        // about.
        cell->SetSelection(synergy == *ownSynergy);
        cell->GetGameObject().SetActive(true);
    }
    const FatalitiesSpawnService* const spawn = fatalitiesSpawnService_.Get();
    const FatalitiesRenderContainerSo* const renders =
        spawn != nullptr ? spawn->FatalitiesRenderContainer() : nullptr;
    engine::Image* const picture = scene_.targetFatalityImage.Get();
    // The picture changes only when the render table has an entry for this fatality; otherwise it
    // keeps its current sprite.
    if (renders != nullptr && picture != nullptr && renders->ContainsKey(recipe->AttachedFatalityType())) {
        picture->SetSpriteId((*renders)[recipe->AttachedFatalityType()]);
    }
}

} // namespace vexium
