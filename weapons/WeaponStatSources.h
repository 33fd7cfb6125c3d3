#pragma once

namespace vexium {

// What a weapon's live stats are made of besides its authored values: the upgrade levels of the
// equipped weapon's four stats and the run's weapon percentages (0 at run start).
struct WeaponStatSources {
    float damageLevel = 0.0f;
    float attackSpeedLevel = 0.0f;
    float critChanceLevel = 0.0f;
    float knockBackLevel = 0.0f;

    float weaponAttackDamage = 0.0f;
    float weaponAttackRange = 0.0f;
    float weaponAttackSpeed = 0.0f;
    float weaponReloadTime = 0.0f;
    float weaponCritChance = 0.0f;
};

} // namespace vexium
