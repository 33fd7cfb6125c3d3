#pragma once

#include "data/weapons/WeaponType.h"
#include "data/weapons/WeaponVariant.h"

#include <string_view>
#include <vector>

namespace vexium {

// The content of the weapon file: every weapon's progress and which one the hero carries.
struct SaveWeaponDataClass {
    static constexpr std::string_view kTypeName = "SaveWeaponDataClass";

    std::vector<WeaponVariant> WeaponList;
    WeaponType EquippedWeapon = WeaponType::Pistol;

    bool operator==(const SaveWeaponDataClass&) const = default;

    template <class Archive> void Serialize(Archive& ar) { ar(WeaponList, EquippedWeapon); }
};

} // namespace vexium
