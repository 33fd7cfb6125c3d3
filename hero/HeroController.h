#pragma once

#include "core/fsm/FSMOwner.h"
#include "enemies/shared/ICreatureInitialize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/CircleCollider2D.h"
#include "weapons/AmmoVisualUnit.h"
#include "weapons/AmmoVisualUnits.h"
#include "weapons/HeroRangePulse.h"
#include "weapons/HeroWeaponsContainer.h"
#include "weapons/IHeroController.h"
#include "weapons/WeaponSO.h"

#include <memory>

namespace vexium {

class HeroDamageable;
class HeroModelVisualEffects;
class HeroMovementController;

// The root of the hero, created from its template at the start of every run and destroyed when the
// run is cleared. It owns the hero's state machine (idle, moving, dead), the container of the
// weapons the hero holds, and the parts a weapon takes from its holder. Its first initialisation
// builds the state machine and equips the weapon the player has selected; the DoubleWeapon augment
// can add a second copy of it later.
class HeroController : public FSMOwner, public IHeroController, public ICreatureInitialize {
public:
    // Acts only the first time the hero is enabled.
    void InitializeOnEnable() override;
    // Adds the second copy of the equipped weapon, with this damage; only while one weapon is held.
    void EquipAdditionalWeapon(int weaponDamage);
    // Replaces every weapon by the given config's, at index 0.
    void EquipWeapon(const std::shared_ptr<WeaponSO>& weaponSo);

    HeroWeaponsContainer& WeaponsContainer() { return heroWeaponsContainer_; }
    const HeroWeaponsContainer& WeaponsContainer() const { return heroWeaponsContainer_; }
    // The weapon at index 0, or nullptr while none is held.
    Weapon* MainHandWeapon() const;
    HeroMovementController* MovementController() const { return heroMovementController_.Get(); }
    HeroDamageable* AttachedHeroDamageable() const { return heroDamageable_.Get(); }
    HeroModelVisualEffects* ModelVisualEffects() const { return heroModelVisualEffects_.Get(); }
    engine::CircleCollider2D* HeroCircleCollider() const { return heroCircleCollider_.Get(); }
    // The parent of the hero's weapons; hidden while the hero is dead.
    engine::GameObject* ShooterObj() const { return shooterObj_.Get(); }
    // Enables every held weapon again (after a revive).
    void EnableWeapons();

    HeroRangePulse* ShootRange() const override { return shootRange_.Get(); }
    engine::CircleCollider2D* WeaponRange() const override { return weaponRange_.Get(); }
    engine::CircleCollider2D* DoubleRange() const override { return doubleRange_.Get(); }
    engine::GameObject* SingleWeapon() const override { return singleWeapon_.Get(); }
    engine::GameObject* DoubleWeapon() const override { return doubleWeapon_.Get(); }
    vexium::AmmoVisualUnits* AmmoVisualUnits() const override { return ammoVisualUnits_.Get(); }
    AmmoVisualUnit* SingleAmmo() const override;
    AmmoVisualUnit* DoubleAmmoTop() const override;
    AmmoVisualUnit* DoubleAmmoBottom() const override;

    // Template set-up.
    struct Parts {
        engine::Ref<HeroDamageable> heroDamageable;
        engine::Ref<HeroMovementController> heroMovementController;
        engine::Ref<engine::CircleCollider2D> heroCircleCollider;
        engine::Ref<engine::GameObject> shooterObj;
        engine::Ref<HeroRangePulse> shootRange;
        engine::Ref<engine::CircleCollider2D> weaponRange;
        engine::Ref<engine::CircleCollider2D> doubleRange;
        engine::Ref<engine::GameObject> singleWeapon;
        engine::Ref<engine::GameObject> doubleWeapon;
        engine::Ref<vexium::AmmoVisualUnits> ammoVisualUnits;
        engine::Ref<HeroModelVisualEffects> heroModelVisualEffects;
    };
    void SetParts(const Parts& parts);

protected:
    void Update() override;

private:
    void SpawnWeapon(const std::shared_ptr<WeaponSO>& weaponData, engine::Vector3 weaponPos,
                     bool doubleWeapon, int weaponIndex);
    void ChangeWeaponVisualInformation(int weaponIndex, engine::Vector3 visualPos, bool doubleWeaponEquipped,
                                       int weaponDamage);
    void ChangeWeaponPos(int weaponIndex, engine::Vector3 weaponPos);
    // The config of the player's equipped weapon type, or nullptr when there is none.
    static std::shared_ptr<WeaponSO> EquippedWeaponConfig();

    engine::Ref<HeroDamageable> heroDamageable_;
    engine::Ref<HeroMovementController> heroMovementController_;
    engine::Ref<engine::CircleCollider2D> heroCircleCollider_;
    engine::Ref<engine::GameObject> shooterObj_;
    engine::Ref<HeroRangePulse> shootRange_;
    engine::Ref<engine::CircleCollider2D> weaponRange_;
    engine::Ref<engine::CircleCollider2D> doubleRange_;
    engine::Ref<engine::GameObject> singleWeapon_;
    engine::Ref<engine::GameObject> doubleWeapon_;
    engine::Ref<vexium::AmmoVisualUnits> ammoVisualUnits_;
    engine::Ref<HeroModelVisualEffects> heroModelVisualEffects_;
    HeroWeaponsContainer heroWeaponsContainer_;
    bool initialized_ = false;
};

} // namespace vexium
