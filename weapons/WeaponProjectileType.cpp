/*
 * Converts projectile types to and from text using the enum's name table, with plain integers
 * standing in for values that have no name.
 */
#include "weapons/WeaponProjectileType.h"

#include <charconv>

namespace vexium {

WeaponProjectileType WeaponProjectileTypeFromAssetName(std::string_view assetName) {
    for (const EnumNameEntry<WeaponProjectileType>& entry : EnumNames<WeaponProjectileType>::entries) {
        if (entry.name == assetName) {
            return entry.value;
        }
    }
    int number = 0;
    const char* const end = assetName.data() + assetName.size();
    const auto [last, error] = std::from_chars(assetName.data(), end, number);
    // The whole text must be a number: "7" gives the value 7, named or not, while "7x", an empty
    // text or an overflowing number ends as Pistol.
    if (!assetName.empty() && error == std::errc() && last == end) {
        return static_cast<WeaponProjectileType>(number);
    }
    return WeaponProjectileType::Pistol;
}

std::string WeaponProjectileTypeName(WeaponProjectileType type) {
    for (const EnumNameEntry<WeaponProjectileType>& entry : EnumNames<WeaponProjectileType>::entries) {
        if (entry.value == type) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace vexium
