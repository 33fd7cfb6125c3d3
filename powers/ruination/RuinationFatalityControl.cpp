/*
 * Runs the cooldown, picks where a volley falls and hands the points to the lasers controller.
 * Activation starts a timer that raises the ready flag; a use then gathers enemies, chooses
 * positions and, if the controller accepts them, clears the flag and starts the timer again.
 * Initialization must come before use, because it looks up the hero and passes the config to the
 * lasers.
 */
#include "powers/ruination/RuinationFatalityControl.h"

#include "core/utilities/CustomUtilities.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "hero/HeroController.h"
#include "powers/augments/AugmentRules.h"
#include "powers/ruination/RuinationLasersController.h"
#include "weapons/Weapon.h"

namespace vexium {

void RuinationFatalityControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    heroController_.Reset(AugmentRules::ActiveHero());
    if (RuinationLasersController* const lasers = ruinationLasersController_.Get()) {
        lasers->Initialize(ruinationFatalityConfig_);
    }
    initialized_ = true;
}

// Does not raise the ready flag, so the first volley comes only after a full cooldown, 15 seconds
// by default.
void RuinationFatalityControl::ActivateAugment() {
    activated_ = true;
    RestartCooldown();
}

void RuinationFatalityControl::DeactivateAugment() {
    activated_ = false;
    readyToUse_ = false;
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = {};
}

void RuinationFatalityControl::OnDestroy() {
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = {};
}

void RuinationFatalityControl::RestartCooldown() {
    // Stopping the running timer first keeps a second activation from leaving two timers that both
    // raise the flag.
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = StartRoutine(CooldownRoutine());
}

engine::Routine RuinationFatalityControl::CooldownRoutine() {
    co_await engine::WaitForSeconds(ruinationFatalityConfig_->ActivationCooldown());
    readyToUse_ = true;
    // The routine is about to finish, so its handle is dropped and a later StopRoutine is not
    // given a finished one.
    cooldownRoutine_ = {};
}

std::vector<engine::Vector2> RuinationFatalityControl::TargetPositions(std::vector<engine::Vector2> found,
                                                                       engine::Vector2 centre, int amount,
                                                                       float radius, engine::Random& random) {
    std::vector<engine::Vector2> positions;
    if (amount <= 0) {
        return positions;
    }
    const std::size_t n = static_cast<std::size_t>(amount);
    positions.reserve(n);
    if (found.empty()) {
        // With a radius of 0, the default, these points all fall on the centre itself.
        for (std::size_t i = 0; i < n; ++i) {
            const float x = centre.x + random.Range(-radius, radius);
            const float y = centre.y + random.Range(-radius, radius);
            positions.push_back({x, y});
        }
        return positions;
    }
    CustomUtilities::Shuffle(found, random);
    // The enemies near the hero to the front, keeping their shuffled order.
    std::size_t write = 0;
    for (std::size_t j = 0; j < found.size() && write <= n; ++j) {
        if (engine::Vector2::Distance(found[j], centre) <= radius) {
            std::swap(found[j], found[write]);
            ++write;
        }
    }
    // With 3 lasers and 5 enemies, 2 of them near, both near ones are taken and then one other.
    // With 5 lasers and 2 enemies, each is taken once and the loop below draws the remaining 3 at
    // random.
    const std::size_t taken = std::min(found.size(), n);
    positions.assign(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(taken));
    while (positions.size() < n) {
        positions.push_back(found[static_cast<std::size_t>(random.Range(0, static_cast<int>(found.size())))]);
    }
    return positions;
}

void RuinationFatalityControl::UseAugment(const std::function<void(bool)>& completeCallback) {
    bool started = false;
    RuinationLasersController* const lasers = ruinationLasersController_.Get();
    if (activated_ && readyToUse_ && lasers != nullptr) {
        const engine::Vector2 centre = GetTransform().Position().XY();
        std::vector<engine::Vector2> found;
        for (const EnemyDamageable* const enemy :
             AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
                 GetWorld(), centre, kTargetsSearchRadius, collidersCache_)) {
            found.push_back(enemy->GetTransform().Position().XY());
        }
        const HeroController* const hero = heroController_.Get();
        const Weapon* const weapon = hero != nullptr ? hero->MainHandWeapon() : nullptr;
        // The strike reaches as far as the hero's main weapon; without a hero or weapon the radius
        // is 0.
        const float strikeRadius = weapon != nullptr ? weapon->GetWeaponRange() : 0.0f;
        started = lasers->TryActivateRuinationLasers(
            TargetPositions(std::move(found), centre, ruinationFatalityConfig_->LasersAmount(),
                            ruinationFatalityConfig_->FromPlayerRadius(), GetWorld().Rng()),
            strikeRadius);
        // A refused volley keeps the ready flag, so the next use can try again without waiting.
        if (started) {
            readyToUse_ = false;
            RestartCooldown();
        }
    }
    // Reached on every path, so the caller also hears false when the augment was inactive, not
    // ready or without lasers.
    if (completeCallback) {
        completeCallback(started);
    }
}

} // namespace vexium
