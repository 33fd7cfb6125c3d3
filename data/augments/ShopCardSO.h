#pragma once

namespace vexium {

// The stat card of one augment: fourteen percent modifiers that every pick of the augment adds to
// the run's modifiers of the same names.
struct ShopCardSO {
    float heroMoveSpeed = 0.0f;
    float heroMaxHP = 0.0f;
    float heroDodgeChance = 0.0f;
    float heroArmor = 0.0f;
    float heroRegen = 0.0f;
    float weaponAttackRange = 0.0f;
    float weaponAttackSpeed = 0.0f;
    float weaponAttackDamage = 0.0f;
    float weaponReloadTime = 0.0f;
    float weaponCritChance = 0.0f;
    float enemyDamage = 0.0f;
    float enemyMoveSpeed = 0.0f;
    float enemiesOnScreen = 0.0f;
    float xpDrop = 0.0f;
};

} // namespace vexium
