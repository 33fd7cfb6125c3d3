#pragma once

#include "data/evolve/LevelTreeConfigSO.h"
#include "data/evolve/SaveEvolveDataClass.h"
#include "data/evolve/TreePerks.h"
#include "data/evolve/TreePerksAdvanced.h"
#include "data/hub/DataOwnerComponent.h"

#include <memory>

namespace vexium {

// Owner of the evolve perks: the levels of the four basic and five advanced perks that the evolve
// tree sells, turned into percentages for the hero, the run and the tree's tooltips. The per-level
// percentages come from the tree's config, handed over in the scene; every purchase is written to the
// file at once.
//
// A perk type outside its enumeration throws ArgumentOutOfRangeException naming "type" before
// anything is read or changed.
class EvolveDataController : public DataOwnerComponent<EvolveDataController, SaveEvolveDataClass> {
public:
    // The basic perks' percentages, in the hero's order.
    struct PerkMultipliers {
        int dodge = 0;
        int health = 0;
        int armor = 0;
        int speed = 0;

        bool operator==(const PerkMultipliers&) const = default;
    };

    EvolveDataController();

    // A cloud copy: taken and saved only when no evolve file exists under the current provider word,
    // and only with values in range.
    void SetProgress(const SaveEvolveDataClass& progress);

    int GetPerkLevelByType(TreePerks type) const;
    int GetAdvancedPerkLevelByType(TreePerksAdvanced type) const;

    // What the hero gets from the basic perks: level x percentage per level, 0 for a perk not bought.
    PerkMultipliers GetPerkMultiplier() const;
    // For the tree's tooltip: a basic perk's percentage, or what its first level gives while it is
    // at level 0.
    int GetPerkMultiplierByType(TreePerks type) const;
    // What the run gets from an advanced perk: level x percentage per level, 0 while not bought.
    int GetAdvancedPerkMultiplier(TreePerksAdvanced type) const;
    // For the tree's tooltip: an advanced perk's percentage, or what its first level gives while it
    // is at level 0.
    int GetAdvancedPerkMultiplierByType(TreePerksAdvanced type) const;

    // One level more, bought by a tree node after it has spent the price; counts the purchase,
    // reports it to the task counters and saves.
    void SubmitPerkLevelByType(TreePerks type);
    void SubmitAdvancedPerkLevelByType(TreePerksAdvanced type);

    // The tree's config ("Data/EvolveTree"), shared with the tree; set in the scene. Without one every
    // perk is worth 0 %.
    const std::shared_ptr<const LevelTreeConfigSO>& GetConfigSO() const { return configSO_; }
    void SetConfigSO(std::shared_ptr<const LevelTreeConfigSO> config) { configSO_ = std::move(config); }

protected:
    EvolveDataController& GetCurrentInstance() override { return *this; }
    SaveEvolveDataClass MakeDefaultProgress() override { return SaveEvolveDataClass{}; }
    // A cloud copy: no perk level and no purchase count below 0.
    bool IsAcceptableCloudProgress(const SaveEvolveDataClass& progress) const override;

private:
    int GetSimpleMultiplierByType(TreePerks type) const;
    int GetAdvancedMultiplierByType(TreePerksAdvanced type) const;
    void CountPurchase(int& level);

    std::shared_ptr<const LevelTreeConfigSO> configSO_;
};

} // namespace vexium
