/*
 * Turns empty-clip reloads into delayed stuns. HandleCharacterReload rolls the chance, picks the
 * nearest enemies in weapon range, has SpawnSignal draw a line to each and queues a delayed call
 * to EndProc, which applies the stuns and takes the signals back. Pending calls and signals sit in
 * two first-in, first-out queues, and a proc finds its own entries by order alone, so the two must
 * be filled and emptied in step. The hero has to be set by InitializeAugment before a reload can
 * have an effect.
 */
#include "powers/reloadtaser/ReloadTaserAugmentControl.h"

#include "core/events/PubSubService.h"
#include "core/pooling/PoolingService.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "hero/HeroController.h"
#include "powers/augments/AugmentRules.h"
#include "powers/reloadtaser/ReloadTaserSignalAnimation.h"
#include "weapons/CharacterFromEmptyReloadEvent.h"
#include "weapons/Weapon.h"

#include <algorithm>
#include <cmath>

namespace vexium {

namespace {

// Below this length a signal has no direction.
constexpr float kMinSignalLength = 0.00001f;

} // namespace

// Only the first call looks up the hero; later calls keep that one. It belongs before
// UpdateAugment, which works out the damage from this hero.
void ReloadTaserAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    heroController_.Reset(AugmentRules::ActiveHero());
    initialized_ = true;
}

void ReloadTaserAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const ReloadTaserConfigUnit* const unit =
        AugmentRules::LevelUnit(reloadTaserConfig_->Units(), augmentLevel);
    // Without a unit for the level, the chance and damage of the previous update stay in force
    // (both 0 before the first).
    if (unit == nullptr) {
        return;
    }
    procChance_ = unit->procChance;
    // Rounded down to whole damage: a share of 0.25 of a base of 30 gives 7.5, stored as 7.
    damageAmount_ = static_cast<int>(std::floor(
        unit->damagePercent * static_cast<float>(AugmentRules::AugmentBaseDamage(heroController_.Get()))));
}

void ReloadTaserAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<CharacterFromEmptyReloadEvent>(
        this, &ReloadTaserAugmentControl::HandleCharacterReload);
}

// Removing the listener stops new procs only. Delayed calls already queued are left alone here;
// OnDisable is what kills them.
void ReloadTaserAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<CharacterFromEmptyReloadEvent>(
        this, &ReloadTaserAugmentControl::HandleCharacterReload);
}

std::vector<EnemyDamageable*> ReloadTaserAugmentControl::NearestTargets(std::vector<EnemyDamageable*> found,
                                                                        engine::Vector2 heroPosition,
                                                                        int targetsAmount) {
    // A negative amount becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned count and keep everyone.
    const std::size_t keep = static_cast<std::size_t>(std::max(targetsAmount, 0));
    if (found.size() <= keep) {
        return found;
    }
    // Squared distances sort in the same order as real ones and need no square root: from a hero
    // at (0, 0), enemies at (3, 4) and (0, 2) compare as 25 and 4, so the second comes first.
    const auto distance = [heroPosition](const EnemyDamageable* enemy) {
        return (enemy->GetTransform().Position().XY() - heroPosition).SqrMagnitude();
    };
    std::stable_sort(found.begin(), found.end(),
                     [&distance](const EnemyDamageable* a, const EnemyDamageable* b) {
                         return distance(a) < distance(b);
                     });
    found.resize(keep);
    return found;
}

void ReloadTaserAugmentControl::HandleCharacterReload(const CharacterFromEmptyReloadEvent& /*e*/) {
    if (!AugmentRules::ChanceProcs(GetWorld().Rng(), procChance_)) {
        return;
    }
    HeroController* const hero = heroController_.Get();
    const Weapon* const weapon = hero != nullptr ? hero->MainHandWeapon() : nullptr;
    if (weapon == nullptr) {
        return;
    }
    // Two points are in play: the search circle and the signals start from this object's position,
    // while nearness is measured from the hero's.
    const engine::Vector2 heroPosition = hero->GetTransform().Position().XY();
    const engine::Vector2 centre = GetTransform().Position().XY();
    const std::vector<EnemyDamageable*> kept =
        NearestTargets(AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
                           GetWorld(), centre, weapon->GetWeaponRange(), enemiesTargetsCache_),
                       heroPosition, reloadTaserConfig_->TargetsAmount());

    std::vector<StunTarget> targets;
    targets.reserve(kept.size());
    for (EnemyDamageable* const enemy : kept) {
        SpawnSignal(centre, enemy->GetTransform().Position().XY());
        // The life number is stored beside the reference because a pooled enemy can be reused
        // before the stun lands; EndProc compares the two.
        targets.push_back({engine::Ref<EnemyDamageable>(enemy), enemy->LifeNumber()});
    }
    // The delayed call holds a reference it can test, not a bare this, since the control may be
    // gone when it fires. A proc that found no enemies is queued too, and its end then removes one
    // pending call and no signals.
    const engine::Ref<ReloadTaserAugmentControl> self(this);
    // Real time: the stuns of a proc under way still land while the game is paused.
    pendingProcs_.push_back(GetWorld().Tweens().DelayedCall(
        reloadTaserConfig_->SignalDuration(),
        [self, targets = std::move(targets)] {
            if (ReloadTaserAugmentControl* const control = self.Get()) {
                control->EndProc(targets);
            }
        },
        true));
}

// Stretches one pooled signal between two points. From (0, 0) to (3, 4) the length is 5, the
// direction (0.6, 0.8), the up axis (-0.6, -0.8) and the scale 5.
void ReloadTaserAugmentControl::SpawnSignal(engine::Vector2 from, engine::Vector2 to) {
    ReloadTaserSignalAnimation* const signal =
        PoolingService::GetObject<ReloadTaserSignalAnimation>(signalTemplate_);
    if (signal == nullptr) {
        // The proc still counts one signal per target, so its end takes back only its own.
        spawnedSignalsQueue_.emplace_back();
        return;
    }
    const engine::Vector2 d = to - from;
    const float length = d.Magnitude();
    // An enemy standing on the start point would otherwise cause a division by zero.
    const engine::Vector2 direction = length > kMinSignalLength ? d / length : engine::Vector2{0.0f, 0.0f};
    engine::Transform& transform = signal->GetTransform();
    transform.SetPosition({from.x, from.y, 0.0f});
    // Its up axis points back at the hero, so the picture, drawn along the down axis, reaches the enemy.
    transform.SetUp({-direction.x, -direction.y, 0.0f});
    transform.SetLocalScale({length, length, length});
    signal->GetGameObject().SetActive(true);
    signal->PlayAnimation();
    spawnedSignalsQueue_.emplace_back(signal);
}

// Runs when a proc's delay is over. The damage and stun time are read now, so a level change since
// the reload already counts.
void ReloadTaserAugmentControl::EndProc(const std::vector<StunTarget>& targets) {
    for (const StunTarget& target : targets) {
        EnemyDamageable* const enemy = target.enemy.Get();
        // The enemy may have died, or died and come back from its pool as another life, since its signal.
        if (enemy == nullptr || !enemy->GetGameObject().ActiveInHierarchy() || enemy->IsDead() ||
            enemy->LifeNumber() != target.lifeNumber) {
            continue;
        }
        if (EnemyEffectsControl* const effects = enemy->EffectsControl()) {
            effects->AddEffect(EffectType::ReloadTaserStun, static_cast<float>(damageAmount_),
                               reloadTaserConfig_->StunTime());
        }
    }
    if (!pendingProcs_.empty()) {
        pendingProcs_.front().Kill();
        pendingProcs_.pop_front();
    }
    // One entry goes per target, even for targets skipped above. With procs of 3 and 2 targets
    // under way, the first to end removes the 3 oldest entries and leaves the other 2 for the
    // second.
    for (std::size_t i = 0; i < targets.size() && !spawnedSignalsQueue_.empty(); ++i) {
        if (ReloadTaserSignalAnimation* const signal = spawnedSignalsQueue_.front().Get()) {
            PoolingService::ReturnObject(*signal);
        }
        spawnedSignalsQueue_.pop_front();
    }
}

// Pending calls are killed first, so no EndProc can run against the emptied queue. Signals still
// on screen are destroyed, not returned, because their pool is destroyed right after.
void ReloadTaserAugmentControl::OnDisable() {
    for (engine::Tween& proc : pendingProcs_) {
        proc.Kill();
    }
    pendingProcs_.clear();
    for (const engine::Ref<ReloadTaserSignalAnimation>& signal : spawnedSignalsQueue_) {
        if (ReloadTaserSignalAnimation* const shown = signal.Get()) {
            GetWorld().Destroy(shown->GetGameObject());
        }
    }
    spawnedSignalsQueue_.clear();
    PoolingService::DestroyPool(signalTemplate_);
}

} // namespace vexium
