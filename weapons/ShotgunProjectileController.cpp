/*
 * Sets a pellet's damage and crit by the distance between hero and enemy, and decides when the
 * pellet ends. ApplyHitRules gathers the inputs from the run, DamageBand does the arithmetic, and
 * the result is written back to the pellet.
 */
#include "weapons/ShotgunProjectileController.h"

#include "core/physics/ColliderTags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "weapons/HeroMovementZone.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponSO.h"

namespace vexium {

ShotgunProjectileController::Band ShotgunProjectileController::DamageBand(float distance, float range,
                                                                          int damage, int carried,
                                                                          bool carriedCrit) {
    // The bands are written for half the distance.
    const float d = distance / 2.0f;
    // Both limits are inclusive. For a range of 10 and a damage of 7, a distance of 8 halves to 4,
    // within 5, and gives 14 as a crit; a distance of 12 halves to 6, within about 7.14, and gives
    // 7.
    if (d <= 0.5f * range) {
        return {2 * damage, true};
    }
    if (d <= range / 1.4f) {
        return {damage, carriedCrit};
    }
    // Works from the carried damage, not the weapon's, and integer division rounds down: a carried
    // 7 becomes 3.
    return {carried / 2, carriedCrit};
}

void ShotgunProjectileController::ApplyHitRules(const engine::GameObject& enemy) {
    const RunContext* const run = run_.get();
    // The hero's movement stands on the hero's own object.
    const HeroMovementZone* const hero = run != nullptr ? run->heroMovement.Get() : nullptr;
    const Weapon* const mainHand = run != nullptr ? run->heroWeapon.Get() : nullptr;
    // Without a run, a hero, a main-hand weapon or its config there is nothing to measure against,
    // so the pellet keeps the damage and crit it carries.
    if (hero == nullptr || mainHand == nullptr || !mainHand->WeaponData()) {
        return;
    }
    const float distance =
        engine::Vector3::Distance(hero->GetTransform().Position(), enemy.GetTransform().Position());
    const WeaponSO& config = *mainHand->WeaponData();
    const Band band =
        DamageBand(distance, config.AttackRange(), config.AttackDamage(), Dmg(), IsDamageCrit());
    // This overwrites what the pellet carries, so if the rules run again on the same pellet, the
    // far band halves the already changed value.
    SetDmg(band.damage);
    SetDamageCrit(band.crit);
}

void ShotgunProjectileController::OnTriggerEnter2D(engine::Collider2D& col) {
    if (col.CompareTag(ColliderTags::Enemy)) {
        // The enemy hit is resolved before the base class handles the same contact.
        ResolveHit(col.GetGameObject());
    }
    ProjectileController::OnTriggerEnter2D(col);
}

void ShotgunProjectileController::OnTriggerExit2D(engine::Collider2D& col) {
    if (ControlledByAugment() == AugmentType::None && col.CompareTag(ColliderTags::ShootRange)) {
        Release();
    }
}

} // namespace vexium
