/*
 * Supplies the numbers that weapon stats are derived from, drawing on two sources with different
 * lifetimes. Run percentages are read through a reference at each query, so they follow the run,
 * while upgrade levels come from a copy of the equipped weapon and stay fixed until the next bind.
 */
#include "weapons/WeaponStatsController.h"

#include "data/weapons/WeaponDataController.h"
#include "flow/run/GameplayStatsController.h"

#include <utility>

namespace vexium {

// SetRunContext has to come first: the run is looked up only here, and without it the percentages
// stay 0 until another bind.
void WeaponStatsController::InitStats() {
    GameplayStatsController* const runStats = run_ ? run_->stats.Get() : nullptr;
    WeaponVariant equipped;
    if (const WeaponDataController* const weapons = WeaponDataController::I()) {
        equipped = weapons->GetEquippedWeapon();
    }
    Bind(runStats, std::move(equipped));
}

void WeaponStatsController::Bind(GameplayStatsController* runStats, WeaponVariant equippedWeapon) {
    statsController_.Reset(runStats);
    equippedWeapon_ = std::move(equippedWeapon);
}

float WeaponStatsController::Damage() const {
    return statsController_ ? statsController_->weaponAttackDamage : 0.0f;
}

float WeaponStatsController::Range() const {
    return statsController_ ? statsController_->weaponAttackRange : 0.0f;
}

float WeaponStatsController::AttackSpeed() const {
    return statsController_ ? statsController_->weaponAttackSpeed : 0.0f;
}

float WeaponStatsController::ReloadTime() const {
    return statsController_ ? statsController_->weaponReloadTime : 0.0f;
}

float WeaponStatsController::CritChance() const {
    return statsController_ ? statsController_->weaponCritChance : 0.0f;
}

WeaponStatSources WeaponStatsController::Sources() const {
    WeaponStatSources s;
    s.damageLevel = static_cast<float>(MDamageLevel());
    s.attackSpeedLevel = MAttackSpeedLevel();
    s.critChanceLevel = MCritChanceLevel();
    s.knockBackLevel = MKnockBackLevel();
    s.weaponAttackDamage = Damage();
    s.weaponAttackRange = Range();
    s.weaponAttackSpeed = AttackSpeed();
    s.weaponReloadTime = ReloadTime();
    s.weaponCritChance = CritChance();
    return s;
}

int WeaponStatsController::GetStatLevel(WeaponStatsType statsType) const {
    // An empty list counts as level 1, so one step of each per-level bonus applies and the
    // authored knock-back chance is used as it stands. In a filled list a missing type gives 0,
    // and the first of duplicate entries wins.
    if (equippedWeapon_.Stats.empty()) {
        return 1;
    }
    for (const WeaponStat& stat : equippedWeapon_.Stats) {
        if (stat.Type == statsType) {
            return stat.Level;
        }
    }
    return 0;
}

} // namespace vexium
