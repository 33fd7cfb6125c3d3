#pragma once

#include "core/utilities/EnumExtensions.h"

#include <string>
#include <string_view>

namespace vexium {

// The kind of bullet a weapon fires; the key of the bullet pools. The order is not WeaponType's.
enum class WeaponProjectileType : int {
    Pistol = 0,
    Rifle = 1,
    Shotgun = 2,
    Sniper = 3,
    LightWhip = 4,
    Lopata = 5,
};

template <> struct EnumNames<WeaponProjectileType> {
    static constexpr EnumNameEntry<WeaponProjectileType> entries[] = {
        {WeaponProjectileType::Pistol, "Pistol"},       {WeaponProjectileType::Rifle, "Rifle"},
        {WeaponProjectileType::Shotgun, "Shotgun"},     {WeaponProjectileType::Sniper, "Sniper"},
        {WeaponProjectileType::LightWhip, "LightWhip"}, {WeaponProjectileType::Lopata, "Lopata"},
    };
};

// The bullet kind that a weapon config's name selects: one of the six names, or the number of a
// kind; anything else fires Pistol bullets.
WeaponProjectileType WeaponProjectileTypeFromAssetName(std::string_view assetName);

// The kind's name, or its number for a value without one.
std::string WeaponProjectileTypeName(WeaponProjectileType type);

} // namespace vexium
