#pragma once

#include "data/weapons/WeaponStatsType.h"
#include "data/weapons/WeaponVariant.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "flow/run/RunContext.h"
#include "weapons/WeaponStatSources.h"

#include <memory>

namespace vexium {

class GameplayStatsController;

// On every weapon object: connects the weapon's config to the run's weapon percentages and to the
// upgrade levels of the equipped weapon as they were saved when the weapon was spawned.
class WeaponStatsController : public engine::Component {
public:
    // Takes the run record from the game manager's object and a copy of the equipped weapon from the
    // weapon data owner; either may be missing (then 0 percentages, respectively no stat list).
    void InitStats();
    // The same with the given record and weapon.
    void Bind(GameplayStatsController* runStats, WeaponVariant equippedWeapon);

    // The run's weapon percentages; 0 without a run record.
    float Damage() const;
    float Range() const;
    float AttackSpeed() const;
    float ReloadTime() const;
    float CritChance() const;

    // Upgrade levels of the equipped weapon's stats.
    int MDamageLevel() const { return GetStatLevel(WeaponStatsType::Damage); }
    float MAttackSpeedLevel() const { return static_cast<float>(GetStatLevel(WeaponStatsType::AttackSpeed)); }
    float MCritChanceLevel() const { return static_cast<float>(GetStatLevel(WeaponStatsType::CritChance)); }
    float MKnockBackLevel() const { return static_cast<float>(GetStatLevel(WeaponStatsType::KnockBack)); }

    // The saved level of the equipped weapon (0 while it is locked or unknown).
    int EquippedLevel() const { return equippedWeapon_.Level; }

    WeaponStatSources Sources() const;

    // The run in progress, whose numbers it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

private:
    // The first stat of the type; 0 when none matches, 1 when the weapon has no stat list at all.
    int GetStatLevel(WeaponStatsType statsType) const;

    engine::Ref<GameplayStatsController> statsController_;
    WeaponVariant equippedWeapon_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
