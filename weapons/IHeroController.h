#pragma once

namespace engine {
class CircleCollider2D;
class GameObject;
} // namespace engine

namespace vexium {

class AmmoVisualUnit;
class AmmoVisualUnits;
class HeroRangePulse;

// What a weapon takes from whoever carries it (the hero, or the hero clone of a fatality): the
// range ring and colliders it sizes, the weapon visuals it switches and the ammo counters it
// writes. Any of them may be missing (nullptr); the weapon then skips what needs it.
class IHeroController {
public:
    virtual ~IHeroController() = default;

    virtual HeroRangePulse* ShootRange() const = 0;
    virtual engine::CircleCollider2D* WeaponRange() const = 0;
    virtual engine::CircleCollider2D* DoubleRange() const = 0;
    virtual engine::GameObject* SingleWeapon() const = 0;
    virtual engine::GameObject* DoubleWeapon() const = 0;
    virtual vexium::AmmoVisualUnits* AmmoVisualUnits() const = 0;
    virtual AmmoVisualUnit* SingleAmmo() const = 0;
    virtual AmmoVisualUnit* DoubleAmmoTop() const = 0;
    virtual AmmoVisualUnit* DoubleAmmoBottom() const = 0;
};

} // namespace vexium
