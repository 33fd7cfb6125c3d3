#pragma once

#include "data/weapons/WeaponWeaponSO.h"
#include "engine/core/Prefab.h"
#include "weapons/ProjectilePoolSystem.h"
#include "weapons/WeaponChannels.h"
#include "weapons/WeaponProjectileType.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace engine {
class Resources;
}

namespace vexium {

// The scene-object templates of the weapons and their bullets, and the weapon configs that carry
// them.
//
// A firearm:       <kind>    the weapon component and its stats component
//                     Model   the weapon's picture and animator
//                     Muzzle  where bullets start
// A melee weapon:  <kind>    the weapon component and its stats component
//                     Model          the picture, the animator with one state per attack, the throw
//                                    event's relay
//                     AnimationRoot  the sweeping pivot
//                       AnimationLeave  the tip, where thrown bullets start
//                     AttackZone     the strike ray, with its collider tagged "ProjectileImitation"
// A bullet:        <kind>Bullet, tagged "Projectile" on the "Projectile" layer: a body without
//                  gravity, a small trigger circle, the picture and the bullet component of the kind.
class WeaponTemplates {
public:
    // `config` is the weapon's data file (the melee weapons read their attacks from "melee").
    static engine::Prefab Weapon(WeaponProjectileType kind, const WeaponChannels& channels,
                                 const nlohmann::json& config = nlohmann::json::object());
    static engine::Prefab Bullet(WeaponProjectileType kind, const WeaponChannels& channels);
    // The bullet templates of every kind, for the pools.
    static ProjectilePoolSystem::WeaponTemplates BulletTemplates(const WeaponChannels& channels);
    // Each weapon's config from its data file with its template; a weapon whose file cannot be
    // read is left out (logged).
    static std::shared_ptr<WeaponWeaponSO> LoadConfigs(const engine::Resources& assets,
                                                       const WeaponChannels& channels);
};

} // namespace vexium
