/*
 * Fires bullets out of a corpse, through the hero's first weapon, when an enemy's death passes a
 * chance roll. InitializeAugment takes hold of the hero, UpdateAugment turns a level into a chance
 * and a damage, and the death listener reads both. Initialization has to come before the update,
 * because the base damage is worked out from the held hero. Until a level unit has been applied
 * the chance stays 0.
 */
#include "powers/deathbullets/DeathBulletsAugmentControl.h"

#include "core/events/PubSubService.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "hero/HeroController.h"
#include "powers/augments/AugmentRules.h"
#include "weapons/Weapon.h"

#include <cmath>
#include <numbers>

namespace vexium {

void DeathBulletsAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    heroController_.Reset(AugmentRules::ActiveHero());
    initialized_ = true;
}

void DeathBulletsAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const DeathBulletsConfigUnit* const unit =
        AugmentRules::LevelUnit(deathBulletsConfig_->Units(), augmentLevel);
    // A level without a unit leaves the chance and damage of the last applied level in force.
    if (unit == nullptr) {
        return;
    }
    procChance_ = unit->procChance;
    damageAmount_ =
        unit->damageModifier * static_cast<float>(AugmentRules::AugmentBaseDamage(heroController_.Get()));
}

void DeathBulletsAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<EnemyDiedEvent>(this, &DeathBulletsAugmentControl::HandleEnemyDied);
}

void DeathBulletsAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<EnemyDiedEvent>(this, &DeathBulletsAugmentControl::HandleEnemyDied);
}

std::vector<float> DeathBulletsAugmentControl::SpreadAngles(engine::Random& random, int count,
                                                            float minAngleDistance) {
    std::vector<float> angles;
    if (count <= 0) {
        return angles;
    }
    // With 3 bullets the widest gap is 120 degrees, so two gaps add up to 240 at most and the last
    // bullet cannot come round to the first.
    const float widestGap = 360.0f / static_cast<float>(count);
    float angle = random.Range(0.0f, 359.9f);
    angles.push_back(angle);
    for (int i = 1; i < count; ++i) {
        // Each draw adds to the angle before it: a start of 300 with draws of 50 and 100 gives
        // 300, 350 and 450, and the cosine and sine treat 450 as 90.
        angle += random.Range(minAngleDistance, widestGap);
        angles.push_back(angle);
    }
    return angles;
}

void DeathBulletsAugmentControl::HandleEnemyDied(const EnemyDiedEvent& e) {
    if (e.EnemyDeathReasonType() != EnemyDeathReasonType::Simple) {
        return;
    }
    engine::Random& random = GetWorld().Rng();
    // The roll comes before the hero and weapon checks, so a successful roll with nothing to fire
    // from is lost, not kept for the next death.
    if (!AugmentRules::ChanceProcs(random, procChance_)) {
        return;
    }
    const EnemyDamageable* const enemy = e.DiedEnemyDamageable();
    HeroController* const hero = heroController_.Get();
    if (enemy == nullptr || hero == nullptr || hero->WeaponsContainer().Count() == 0) {
        return;
    }
    Weapon* const weapon = hero->WeaponsContainer().Item(0);
    if (weapon == nullptr) {
        return;
    }
    const engine::Vector2 centre = enemy->GetTransform().Position().XY();
    // Cut toward zero: 7.9 is fired as 7, and a share below 1 as 0.
    const int damage = static_cast<int>(damageAmount_);
    for (const float angle : SpreadAngles(random, deathBulletsConfig_->BulletsAmount(),
                                          deathBulletsConfig_->MinAngleDistance())) {
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        const engine::Vector2 direction{std::cos(radians), std::sin(radians)};
        // The offset runs along the bullet's own direction, so the bullets start on a small circle
        // around the corpse's centre.
        weapon->CreateBullet(centre + deathBulletsConfig_->BulletSpawnOffset() * direction, direction, damage,
                             AugmentType::None, true);
    }
}

} // namespace vexium
