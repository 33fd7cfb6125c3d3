#pragma once

#include "core/services/InstantService.h"
#include "data/augments/AugmentType.h"
#include "engine/core/Object.h"
#include "rewards/AugmentsForLuckyCase.h"

#include <map>
#include <vector>

namespace vexium {

class AugmentIncrementsHandler;
class CraftFatalityService;

// Every augment's run level for the length of one run (0 to 3), and the offers drawn from them.
// An augment joins the run at level 1 (equipped at the run's start, picked, or won in a lucky
// case), which announces it so that it is spawned; each further pick raises it by one; 3 is the
// top, and the increase that brings the last of a recipe's four augments to 3 earns its fatality.
// Offers come from the augments below 3 that the active location has unlocked: the recipes of
// later locations' fatalities are held back, then topped up from every augment below 3, then
// padded with the Heal option (None). The levels are rebuilt at every run start.
class AugmentCounterForCraft : public InstantService {
public:
    static constexpr int MaxAugmentLevel = 3;
    static constexpr int AugmentsAmount = 3;
    static constexpr int LuckyCaseCells = 16;

    // Once: the first reset, and a reset at every run start (after the increment listeners have
    // been collected for it).
    void InitializeService() override;

    // The run level of an augment; 0 for any other value. Reading changes nothing.
    int GetAugmentLevel(AugmentType type) const;
    // Raises the augment's run level by one (announcing it at level 1 and telling every increment
    // listener); true when this increase completed a fatality recipe. The Heal option (None) and
    // the slot markers are not augments: they change nothing and return false.
    bool IncrementAugmentAndCheckFatality(AugmentType type);
    // The three offers of the level-up screen.
    std::vector<AugmentType> GetAugmentsForCraft() { return GetAugmentsForCraft(AugmentsAmount); }
    // At least three offers (more when asked for more and the location pool holds them).
    std::vector<AugmentType> GetAugmentsForCraft(int augmentsToGet);
    // A lucky-case board of `augmentsToGet` prizes on sixteen cells.
    AugmentsForLuckyCase GetAugmentsForLuckyCase(int augmentsToGet);
    // Up to `augmentCount` augments below 3 that the active location has unlocked, in random order.
    std::vector<AugmentType> GetAugmentsForLocation(int augmentCount);
    // Back to a run's start: every augment at 0, the equipped ones at 1.
    void InitialData();

    // The twenty augments, Ricochet to Shield.
    static std::vector<AugmentType> AllCorrectAugmentTypes();

    // Scene set-up.
    void SetParts(AugmentIncrementsHandler& handler, CraftFatalityService& craftFatalityService);

protected:
    void OnDestroy() override;

private:
    bool ActivateFatality(AugmentType type);
    // The location index whose recipes are open (0 without the locations record).
    int ActiveLocationIndex() const;

    engine::Ref<AugmentIncrementsHandler> augmentIncrementsHandler_;
    engine::Ref<CraftFatalityService> craftFatalityService_;
    std::map<AugmentType, int> augmentProgression_;
    std::vector<AugmentType> validAugments_ = AllCorrectAugmentTypes();
    bool initialized_ = false;
};

} // namespace vexium
