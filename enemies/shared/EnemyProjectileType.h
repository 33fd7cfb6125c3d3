#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The kind of an enemy's or boss's projectile; the key of its pool.
enum class EnemyProjectileType : int {
    Arty = 0,
    Craig = 1,
    ArtyElite = 2,
    CraigElite = 3,
    Policeman = 4,
    Himera = 5,
    Tentaticlus = 6,
    Dicker = 7,
    MassBoss = 8,
    Vasiliy = 9,
    BoulderLandingZone = 10,
    BoulderLanding = 11,
    MiniBoulderLanding = 12,
    MiniVasiliy = 13,
    MiniHimera = 14,
    Jellybean = 15,
    // A kind a shooter's file defines; its pool is keyed by the kind's own name, so it has no name
    // here for a file to pick it by.
    Defined = 16,
};

template <> struct EnumNames<EnemyProjectileType> {
    static constexpr EnumNameEntry<EnemyProjectileType> entries[] = {
        {EnemyProjectileType::Arty, "Arty"},
        {EnemyProjectileType::Craig, "Craig"},
        {EnemyProjectileType::ArtyElite, "ArtyElite"},
        {EnemyProjectileType::CraigElite, "CraigElite"},
        {EnemyProjectileType::Policeman, "Policeman"},
        {EnemyProjectileType::Himera, "Himera"},
        {EnemyProjectileType::Tentaticlus, "Tentaticlus"},
        {EnemyProjectileType::Dicker, "Dicker"},
        {EnemyProjectileType::MassBoss, "MassBoss"},
        {EnemyProjectileType::Vasiliy, "Vasiliy"},
        {EnemyProjectileType::BoulderLandingZone, "BoulderLandingZone"},
        {EnemyProjectileType::BoulderLanding, "BoulderLanding"},
        {EnemyProjectileType::MiniBoulderLanding, "MiniBoulderLanding"},
        {EnemyProjectileType::MiniVasiliy, "MiniVasiliy"},
        {EnemyProjectileType::MiniHimera, "MiniHimera"},
        {EnemyProjectileType::Jellybean, "Jellybean"},
    };
};

} // namespace vexium
