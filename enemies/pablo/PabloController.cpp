/*
 * Runs the aura as two independent endless routines, a slow one that heals and a fast one that
 * hurts. A pulse waits, searches the circle into a buffer of its own kind, gathers the damageables
 * found into a set and applies the effect to that set. Search and effect follow each other without
 * a wait between them, so the raw pointers in a set are used only in the pulse that found them.
 */
#include "enemies/pablo/PabloController.h"

#include "core/types/WorldTextType.h"
#include "enemies/EnemyDamageable.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "hero/HeroDamageable.h"

#include <span>

namespace vexium {

void PabloController::OnEnable() {
    const float radius = pabloRadiusStatsSO_->Radius();
    // The search circle and the visible one take their size from the same number, so change them
    // together: a radius of 3 also becomes a local scale of 3.
    if (engine::CircleCollider2D* const range = rangeCollider_.Get()) {
        range->SetRadius(radius);
    }
    if (engine::GameObject* const circle = pabloRange_.Get()) {
        circle->GetTransform().SetLocalScale({radius, radius, 0.0f});
    }
    // Sets of the size a crowd can reach, so the searches never grow them.
    enemiesInRangeHashSet_.reserve(SearchCapacity);
    heroInRangeHashSet_.reserve(SearchCapacity);
    StartRoutine(PabloEnemyRadiusRoutine());
    StartRoutine(PabloHeroRadiusRoutine());
}

engine::Routine PabloController::PabloEnemyRadiusRoutine() {
    while (true) {
        // The wait comes first, so enabling Pablo heals nobody until 1.5 s have passed.
        co_await engine::WaitForSeconds(HealPulseSeconds);
        GetEnemiesInRadius();
        HealTargetsInRadius();
        // This comes on top of the area heal: with an enemy heal of 5 and a self heal of 10, a
        // Pablo found in its own circle gains 5, then 10.
        if (EnemyDamageable* const pablo = pabloDamageable_.Get()) {
            pablo->GainHealth(pabloRadiusStatsSO_->SelfHeal());
        }
    }
}

engine::Routine PabloController::PabloHeroRadiusRoutine() {
    // Up to ten of these pulses fit into one heal pulse, so a damage of 2 adds up to about 13 a
    // second.
    while (true) {
        co_await engine::WaitForSeconds(HeroPulseSeconds);
        GetHeroInRadius();
        DamageTargetsInRadius();
    }
}

int PabloController::Search(std::array<engine::Collider2D*, SearchCapacity>& buffer) const {
    const engine::CircleCollider2D* const range = rangeCollider_.Get();
    if (range == nullptr) {
        // Without the circle both searches come back empty, and only Pablo's own heal goes on.
        return 0;
    }
    const engine::Vector3 center = range->GetTransform().Position();
    return GetWorld().System<engine::PhysicsSystem>().OverlapCircle(center.XY(), range->Radius(),
                                                                    std::span<engine::Collider2D*>(buffer));
}

void PabloController::GetEnemiesInRadius() {
    enemiesTargetsCount_ = Search(enemiesColliders_);
    enemiesInRangeHashSet_.clear();
    // Colliders without the component drop out, and the set folds several colliders of one object
    // into a single entry, so an enemy with two is healed once per pulse.
    for (int i = 0; i < enemiesTargetsCount_; ++i) {
        if (EnemyDamageable* const enemy = enemiesColliders_[static_cast<std::size_t>(i)]
                                               ->GetGameObject()
                                               .GetComponent<EnemyDamageable>()) {
            enemiesInRangeHashSet_.insert(enemy);
        }
    }
}

void PabloController::HealTargetsInRadius() {
    for (EnemyDamageable* const enemy : enemiesInRangeHashSet_) {
        enemy->GainHealth(pabloRadiusStatsSO_->EnemyHeal());
    }
}

void PabloController::GetHeroInRadius() {
    heroTarget_ = Search(heroCollider_);
    heroInRangeHashSet_.clear();
    for (int i = 0; i < heroTarget_; ++i) {
        if (HeroDamageable* const hero =
                heroCollider_[static_cast<std::size_t>(i)]->GetGameObject().GetComponent<HeroDamageable>()) {
            heroInRangeHashSet_.insert(hero);
        }
    }
}

void PabloController::DamageTargetsInRadius() {
    for (HeroDamageable* const hero : heroInRangeHashSet_) {
        hero->TakeOuterDamage(pabloRadiusStatsSO_->PlayerDamage(), "", WorldTextType::EnemyHit);
    }
}

} // namespace vexium
