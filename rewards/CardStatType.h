/*
 * Defines the stat kinds of the card icons and the table that ties each kind to its text name for
 * the enum helpers.
 */
#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The stat icons of the augment cards.
enum class CardStatType {
    // The numbers are written out, so reordering the lines does not change a value.
    XpDrop = 0,
    EnemiesOnScreen = 1,
    EnemyMoveSpeed = 2,
    EnemyDamage = 3,
    CritChance = 4,
    AttackRange = 5,
    Power = 6,
    AttackSpeed = 7,
    HeroRegen = 8,
    WeaponReloadTime = 9,
    HeroMaxHp = 10,
    HeroArmor = 11,
    HeroMoveSpeed = 12,
    HeroDodgeChance = 13,
};

// The table is kept by hand: a new kind needs its own entry here, spelled like the enumerator, or
// name lookups will not find it.
template <> struct EnumNames<CardStatType> {
    static constexpr EnumNameEntry<CardStatType> entries[] = {
        {CardStatType::XpDrop, "XpDrop"},
        {CardStatType::EnemiesOnScreen, "EnemiesOnScreen"},
        {CardStatType::EnemyMoveSpeed, "EnemyMoveSpeed"},
        {CardStatType::EnemyDamage, "EnemyDamage"},
        {CardStatType::CritChance, "CritChance"},
        {CardStatType::AttackRange, "AttackRange"},
        {CardStatType::Power, "Power"},
        {CardStatType::AttackSpeed, "AttackSpeed"},
        {CardStatType::HeroRegen, "HeroRegen"},
        {CardStatType::WeaponReloadTime, "WeaponReloadTime"},
        {CardStatType::HeroMaxHp, "HeroMaxHp"},
        {CardStatType::HeroArmor, "HeroArmor"},
        {CardStatType::HeroMoveSpeed, "HeroMoveSpeed"},
        {CardStatType::HeroDodgeChance, "HeroDodgeChance"},
    };
};

} // namespace vexium
