#pragma once

namespace vexium {

// The icon set of a weapon's cooldown bar and ammo counter: bullets, or energy for melee weapons.
enum class CdBarVisualType : int {
    Bullet = 0,
    Energy = 1,
};

} // namespace vexium
