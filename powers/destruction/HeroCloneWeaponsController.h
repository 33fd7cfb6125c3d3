#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/CircleCollider2D.h"
#include "powers/destruction/DestructionFatalityConfigSo.h"
#include "weapons/HeroRangePulse.h"
#include "weapons/HeroWeaponsContainer.h"
#include "weapons/IHeroController.h"

#include <memory>

namespace vexium {

class HeroController;
class WeaponSO;

// The clone's hands: it carries a copy of the hero's first weapon, which fires by itself with a
// share of its damage. Its shots and reloads are not the hero's, so they set off no run power. The
// clone shows no ammo.
class HeroCloneWeaponsController : public engine::Component, public IHeroController {
public:
    // Template set-up.
    struct Parts {
        engine::Ref<engine::GameObject> shooterObj;
        engine::Ref<HeroRangePulse> shootRange;
        engine::Ref<engine::CircleCollider2D> shootRangeCollider;
        engine::Ref<engine::CircleCollider2D> doubleRangeCollider;
        engine::Ref<engine::GameObject> singleWeapon;
        engine::Ref<engine::GameObject> doubleWeapon;
    };
    void SetParts(const Parts& parts) { parts_ = parts; }

    // Once: copies the hero's first weapon and cuts its damage.
    void Initialize(HeroController& heroController,
                    std::shared_ptr<const DestructionFatalityConfigSo> config);

    void EquipWeapon(const std::shared_ptr<WeaponSO>& weaponSo);
    void SpawnWeapon(const std::shared_ptr<WeaponSO>& weaponData, engine::Vector3 weaponPos,
                     bool doubleWeapon, int weaponIndex);
    void ChangeWeaponPos(int weaponIndex, engine::Vector3 weaponPos);
    void ChangeWeaponDamageModifier();

    const HeroWeaponsContainer& WeaponsContainer() const { return heroWeaponsContainer_; }
    // The copy's damage: the share of the weapon's, cut toward zero.
    static int CloneDamage(float damageModifier, int weaponDamage);

    HeroRangePulse* ShootRange() const override { return parts_.shootRange.Get(); }
    engine::CircleCollider2D* WeaponRange() const override { return parts_.shootRangeCollider.Get(); }
    engine::CircleCollider2D* DoubleRange() const override { return parts_.doubleRangeCollider.Get(); }
    engine::GameObject* SingleWeapon() const override { return parts_.singleWeapon.Get(); }
    engine::GameObject* DoubleWeapon() const override { return parts_.doubleWeapon.Get(); }
    vexium::AmmoVisualUnits* AmmoVisualUnits() const override { return nullptr; }
    AmmoVisualUnit* SingleAmmo() const override { return nullptr; }
    AmmoVisualUnit* DoubleAmmoTop() const override { return nullptr; }
    AmmoVisualUnit* DoubleAmmoBottom() const override { return nullptr; }

private:
    Parts parts_;
    HeroWeaponsContainer heroWeaponsContainer_;
    float damageModifier_ = 0.0f;
    bool initialized_ = false;
};

} // namespace vexium
