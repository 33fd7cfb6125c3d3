/*
 * Runs the air strike's reload cycle and picks where its rockets fall. InitializeAugment comes
 * first, because it hands the config to the missile control; UpdateAugment then sets the rocket
 * count and damage that the next strike reads. ActivateAugment starts a reload, CooldownRoutine
 * raises readyToUse_ at its end, and UseAugment spends that readiness through ApplyAirStrike,
 * which turns nearby enemies into points and passes them on. The activated_ and readyToUse_ flags
 * are separate, and a strike needs both.
 */
#include "powers/airstrike/AirStrikeAugmentControl.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/ListExtension.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "hero/AugmentsGameConnectionsService.h"
#include "hero/HeroController.h"
#include "powers/airstrike/AirStrikeMissilesControl.h"
#include "powers/augments/AugmentRules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vexium {

// Runs its body once. The missile control keeps the first config it is given, so
// SetAirStrikeConfig has to be called before this.
void AirStrikeAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    if (const AugmentsGameConnectionsService* const connections =
            ServicesContainer::GetService<AugmentsGameConnectionsService>()) {
        heroStatsController_.Reset(connections->PlayerStatsController());
    }
    heroController_.Reset(AugmentRules::ActiveHero());
    if (AirStrikeMissilesControl* const missiles = airStrikeMissilesControl_.Get()) {
        missiles->Initialize(airStrikeConfig_);
    }
    initialized_ = true;
}

void AirStrikeAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    if (!initialized_ || heroStatsController_.Get() == nullptr) {
        return;
    }
    const AirStrikeConfigUnit* const unit = AugmentRules::LevelUnit(airStrikeConfig_->Units(), augmentLevel);
    if (unit == nullptr) {
        return;
    }
    rocketsAmount_ = unit->rocketsCount;
    // The product is rounded down to whole damage: a base of 37 with a modifier of 0.2 is 7.4 and
    // gives 7.
    rocketDamage_ = static_cast<int>(
        std::floor(unit->weaponDamageModifier *
                   static_cast<float>(AugmentRules::AugmentBaseDamage(heroController_.Get()))));
}

void AirStrikeAugmentControl::ActivateAugment() {
    activated_ = true;
    RestartCooldown();
}

void AirStrikeAugmentControl::DeactivateAugment() {
    // A readiness reached before stays for the next activation; only the reload in progress ends.
    activated_ = false;
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = {};
}

bool AirStrikeAugmentControl::IsAugmentReady() {
    return activated_ && readyToUse_;
}

// The callback, if there is one, runs whether or not rockets were launched, and its argument tells
// which. A failed attempt leaves readyToUse_ as it was, so a ready strike can be tried again
// without another reload.
void AirStrikeAugmentControl::UseAugment(const std::function<void(bool)>& completeCallback) {
    const bool launched = activated_ && readyToUse_ && ApplyAirStrike();
    if (launched) {
        readyToUse_ = false;
        RestartCooldown();
    }
    if (completeCallback) {
        completeCallback(launched);
    }
}

std::vector<engine::Vector2> AirStrikeAugmentControl::TargetPoints(std::vector<engine::Vector2> candidates,
                                                                   engine::Vector2 centre, int rockets,
                                                                   float priorityRadius,
                                                                   engine::Random& random) {
    // Clamping at zero matters before the cast: a negative count would become a huge unsigned size
    // and break the reserve below.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, rockets));
    std::vector<engine::Vector2> points;
    points.reserve(wanted);
    if (candidates.empty()) {
        for (std::size_t i = 0; i < wanted; ++i) {
            // Each axis is drawn on its own, so the points fill a square, not a circle. With a
            // radius of 20, a corner lies about 28.3 from the centre.
            const float x = random.Range(-priorityRadius, priorityRadius);
            const float y = random.Range(-priorityRadius, priorityRadius);
            points.push_back(centre + engine::Vector2{x, y});
        }
        return points;
    }
    ListExtension::Shuffle(candidates, random);
    // Candidates before front are within the radius. With radius 5, 3 rockets and shuffled
    // distances 8, 3, 9, 4, the swaps give 3, 4, 9, 8, and the strike takes 3, 4, 9. The shuffle
    // keeps the choice random inside each group.
    std::size_t front = 0;
    for (std::size_t i = 0; i < candidates.size() && front <= wanted; ++i) {
        if (engine::Vector2::Distance(candidates[i], centre) <= priorityRadius) {
            std::swap(candidates[i], candidates[front]);
            ++front;
        }
    }
    const std::size_t ordered = std::min(candidates.size(), wanted);
    points.assign(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(ordered));
    // Draws do not remove a candidate, so one enemy can receive several of the spare rockets.
    while (points.size() < wanted) {
        points.push_back(
            candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))]);
    }
    return points;
}

bool AirStrikeAugmentControl::ApplyAirStrike() {
    AirStrikeMissilesControl* const missiles = airStrikeMissilesControl_.Get();
    if (missiles == nullptr) {
        return false;
    }
    const engine::Vector2 centre = GetTransform().Position().XY();
    const std::vector<EnemyDamageable*> found =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), centre, kTargetSearchRadius, collidersCache_);
    // Positions are copied here, so a rocket falls where its enemy stood at launch even if that
    // enemy moves or dies first.
    std::vector<engine::Vector2> candidates;
    candidates.reserve(found.size());
    for (const EnemyDamageable* const enemy : found) {
        candidates.push_back(enemy->GetTransform().Position().XY());
    }
    return missiles->TryActivateAirStrike(TargetPoints(std::move(candidates), centre, rocketsAmount_,
                                                       airStrikeConfig_->PriorityActivationRadius(),
                                                       GetWorld().Rng()),
                                          rocketDamage_);
}

void AirStrikeAugmentControl::RestartCooldown() {
    // Ending the old reload first keeps two from running at once; otherwise the earlier one could
    // set readyToUse_ ahead of time.
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = StartRoutine(CooldownRoutine());
}

engine::Routine AirStrikeAugmentControl::CooldownRoutine() {
    co_await engine::WaitForSeconds(airStrikeConfig_->ReloadTime());
    readyToUse_ = true;
    cooldownRoutine_ = {};
}

void AirStrikeAugmentControl::OnDisable() {
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = {};
}

} // namespace vexium
