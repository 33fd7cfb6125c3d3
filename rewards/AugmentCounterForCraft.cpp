/*
 * Keeps each augment's level for the current run and draws the level-up offers and lucky-case
 * prizes from it. InitialData resets the levels at every game start and raises the equipped
 * augments through the same increment path as a pick. That path publishes the joining event at
 * level 1, tells the increments handler and, at MaxAugmentLevel, checks whether a fatality recipe
 * is complete. SetParts must come before InitializeService, or the start augments are raised
 * without handler or recipes.
 */
#include "rewards/AugmentCounterForCraft.h"

#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/CustomUtilities.h"
#include "data/locations/LocationsDataService.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/World.h"
#include "flow/run/RunLifecycle.h"
#include "rewards/AddActiveAugmentEvent.h"
#include "rewards/AddActiveFatalityEvent.h"
#include "rewards/AugmentIncrementsHandler.h"
#include "rewards/CraftFatalityService.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace vexium {

namespace {

bool Holds(const std::vector<AugmentType>& list, AugmentType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

} // namespace

std::vector<AugmentType> AugmentCounterForCraft::AllCorrectAugmentTypes() {
    std::vector<AugmentType> augments;
    for (const EnumNameEntry<AugmentType>& entry : EnumNames<AugmentType>::entries) {
        if (IsAugment(entry.value)) {
            augments.push_back(entry.value);
        }
    }
    // Orders the list by enum value rather than by the name table, which fixes what a random index
    // into it picks.
    std::sort(augments.begin(), augments.end());
    return augments;
}

void AugmentCounterForCraft::SetParts(AugmentIncrementsHandler& handler,
                                      CraftFatalityService& craftFatalityService) {
    augmentIncrementsHandler_ = handler;
    craftFatalityService_ = craftFatalityService;
}

void AugmentCounterForCraft::InitializeService() {
    // Guards against a second listener, which would reset the run twice at each start.
    if (initialized_) {
        return;
    }
    InitialData();
    if (AugmentIncrementsHandler* const handler = augmentIncrementsHandler_.Get()) {
        handler->Initialize();
    }
    RunLifecycle::Current().GameStartEvent.AddListener(this, &AugmentCounterForCraft::InitialData);
    initialized_ = true;
}

void AugmentCounterForCraft::OnDestroy() {
    RunLifecycle::Current().GameStartEvent.RemoveListener(this, &AugmentCounterForCraft::InitialData);
}

void AugmentCounterForCraft::InitialData() {
    // Must come before the increments: with an old level left in, an equipped augment would go
    // from 1 to 2 and miss its joining event.
    augmentProgression_.clear();
    validAugments_ = AllCorrectAugmentTypes();
    const WeaponDataController* const weapons = WeaponDataController::I();
    const std::vector<AugmentType> slots =
        weapons != nullptr ? weapons->GetEquippedAugments() : std::vector<AugmentType>{};
    // Walking the valid types rather than the slots raises an augment once even if two slots hold
    // it, and skips slot values that are not augments.
    for (const AugmentType augment : validAugments_) {
        if (Holds(slots, augment)) {
            IncrementAugmentAndCheckFatality(augment);
        } else {
            augmentProgression_[augment] = 0;
        }
    }
}

int AugmentCounterForCraft::GetAugmentLevel(AugmentType type) const {
    const auto found = augmentProgression_.find(type);
    return found != augmentProgression_.end() ? found->second : 0;
}

bool AugmentCounterForCraft::IncrementAugmentAndCheckFatality(AugmentType type) {
    if (!IsAugment(type)) {
        return false;
    }
    // A type not yet in the map starts from 0, so its first increment gives 1. There is no cap
    // here; offers and prizes are drawn only from augments below MaxAugmentLevel.
    const int level = ++augmentProgression_[type];
    if (level == 1) {
        PubSubService::Publish(AddActiveAugmentEvent(type));
    }
    if (AugmentIncrementsHandler* const handler = augmentIncrementsHandler_.Get()) {
        handler->InvokeOnAugmentIncrement(type, level);
    }
    return level >= MaxAugmentLevel ? ActivateFatality(type) : false;
}

bool AugmentCounterForCraft::ActivateFatality(AugmentType type) {
    const CraftFatalityService* const craft = craftFatalityService_.Get();
    if (craft == nullptr) {
        return false;
    }
    const std::vector<AugmentType> recipe = craft->GetAugmentsForFatalityCraft(type);
    // An empty recipe would pass the loop below unchecked and publish a fatality.
    if (recipe.empty()) {
        return false;
    }
    // Whichever ingredient reaches the maximum last completes the recipe. With one at the maximum
    // and another a level short this returns false, and the other's next increment publishes the
    // event.
    for (const AugmentType augment : recipe) {
        if (GetAugmentLevel(augment) < MaxAugmentLevel) {
            return false;
        }
    }
    PubSubService::Publish(AddActiveFatalityEvent(craft->GetFatalityType(type)));
    return true;
}

int AugmentCounterForCraft::ActiveLocationIndex() const {
    const LocationsDataService* const locations = ServicesContainer::GetService<LocationsDataService>();
    return locations != nullptr ? locations->GetActiveLocation() : 0;
}

std::vector<AugmentType> AugmentCounterForCraft::GetAugmentsForLocation(int augmentCount) {
    std::vector<AugmentType> pool = validAugments_;
    if (const CraftFatalityService* const craft = craftFatalityService_.Get()) {
        const std::vector<std::shared_ptr<const FatalityCardsConfigSo>> recipes = craft->Recipes();
        const int open = ActiveLocationIndex();
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            // Recipe i opens with location i. At location 1, recipes 0 and 1 are open, and the
            // augments of recipe 2 onwards leave the pool, even one that an open recipe shares.
            if (static_cast<int>(i) <= open) {
                continue;
            }
            for (const SynergyType synergy : recipes[i]->AttachedSynergies()) {
                if (const std::optional<AugmentType> locked = craft->AugmentOf(synergy)) {
                    std::erase(pool, *locked);
                }
            }
        }
    }
    std::erase_if(pool, [this](AugmentType augment) { return GetAugmentLevel(augment) >= MaxAugmentLevel; });
    engine::Random& random = GetWorld().Rng();
    // A pool no larger than the request is returned whole, so callers can get fewer than they
    // asked for, or none.
    if (static_cast<int>(pool.size()) <= augmentCount) {
        CustomUtilities::Shuffle(pool, random);
        return pool;
    }
    std::vector<AugmentType> drawn;
    for (int i = 0; i < augmentCount; ++i) {
        const int index = random.Range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[static_cast<std::size_t>(index)]);
        // Removing the drawn entry keeps the result free of duplicates.
        pool.erase(pool.begin() + index);
    }
    return drawn;
}

std::vector<AugmentType> AugmentCounterForCraft::GetAugmentsForCraft(int augmentsToGet) {
    std::vector<AugmentType> offers = GetAugmentsForLocation(augmentsToGet);
    if (static_cast<int>(offers.size()) >= AugmentsAmount) {
        return offers;
    }
    // The top-up ignores the location's recipe locks, so a locked recipe's augment can be offered
    // once the open pool runs short.
    std::vector<AugmentType> topUp;
    for (const AugmentType augment : validAugments_) {
        if (GetAugmentLevel(augment) < MaxAugmentLevel) {
            topUp.push_back(augment);
        }
    }
    engine::Random& random = GetWorld().Rng();
    for (int i = 0; i < AugmentsAmount; ++i) {
        if (i < static_cast<int>(offers.size())) {
            continue;
        }
        // Repeated each round because the offer just added must leave the candidates too.
        std::erase_if(topUp, [&offers](AugmentType augment) { return Holds(offers, augment); });
        if (topUp.empty()) {
            continue;
        }
        offers.push_back(topUp[static_cast<std::size_t>(random.Range(0, static_cast<int>(topUp.size())))]);
    }
    // Empty places become None, which AugmentButtons treats as the Heal offer.
    while (static_cast<int>(offers.size()) < AugmentsAmount) {
        offers.push_back(AugmentType::None);
    }
    return offers;
}

AugmentsForLuckyCase AugmentCounterForCraft::GetAugmentsForLuckyCase(int augmentsToGet) {
    engine::Random& random = GetWorld().Rng();
    std::vector<AugmentType> prizes = GetAugmentsForLocation(augmentsToGet);
    std::vector<AugmentType> topUp;
    for (const AugmentType augment : validAugments_) {
        if (GetAugmentLevel(augment) < MaxAugmentLevel) {
            topUp.push_back(augment);
        }
    }
    // Once shuffled, the first candidate not yet among the prizes is a random one.
    CustomUtilities::Shuffle(topUp, random);
    while (static_cast<int>(prizes.size()) < augmentsToGet) {
        const auto next = std::find_if(topUp.begin(), topUp.end(),
                                       [&prizes](AugmentType augment) { return !Holds(prizes, augment); });
        // Ends with fewer prizes than asked for when every augment below the maximum is already
        // one.
        if (next == topUp.end()) {
            break;
        }
        prizes.push_back(*next);
        topUp.erase(next);
    }

    std::vector<int> cells(LuckyCaseCells);
    std::iota(cells.begin(), cells.end(), 0);
    CustomUtilities::Shuffle(cells, random);
    const std::size_t prizeCount = std::min(prizes.size(), cells.size());
    AugmentsForLuckyCase board;
    // The first cells of the shuffled order become the prize cells, all different. They stay in
    // shuffled order, while the board below is filled in ascending order: with cells 7, 2 and 5,
    // prize 0 lands in cell 2, prize 1 in 5 and prize 2 in 7. Pair them through Augments[cell],
    // not by position in ValidIndexes.
    board.ValidIndexes.assign(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(prizeCount));
    std::vector<AugmentType> fillers;
    for (std::size_t i = prizeCount; i < cells.size(); ++i) {
        // Fillers come from all valid augments, so they may repeat, be at the maximum level or
        // match a prize; only ValidIndexes tells which cells win.
        fillers.push_back(validAugments_[static_cast<std::size_t>(
            random.Range(0, static_cast<int>(validAugments_.size())))]);
    }
    std::size_t nextPrize = 0;
    std::size_t nextFiller = 0;
    for (int cell = 0; cell < LuckyCaseCells; ++cell) {
        const bool prizeCell =
            std::find(board.ValidIndexes.begin(), board.ValidIndexes.end(), cell) != board.ValidIndexes.end();
        // There is one prize per prize cell and one filler for each other cell, so neither counter
        // passes its list's end.
        board.Augments.push_back(prizeCell ? prizes[nextPrize++] : fillers[nextFiller++]);
    }
    return board;
}

} // namespace vexium
