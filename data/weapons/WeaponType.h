#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The six weapons; the key of every weapon lookup. The values are stored in save files.
enum class WeaponType : int {
    Pistol = 0,
    Shotgun = 1,
    Rifle = 2,
    Sniper = 3,
    LightWhip = 4,
    Lopata = 5,
};

template <> struct EnumNames<WeaponType> {
    static constexpr EnumNameEntry<WeaponType> entries[] = {
        {WeaponType::Pistol, "Pistol"}, {WeaponType::Shotgun, "Shotgun"},     {WeaponType::Rifle, "Rifle"},
        {WeaponType::Sniper, "Sniper"}, {WeaponType::LightWhip, "LightWhip"}, {WeaponType::Lopata, "Lopata"},
    };
};

} // namespace vexium
