/*
 * Reverses the movement of a struck enemy by chance, then does the same to its nearest neighbours
 * after a short delay. A hit that procs runs Derail at once, and Spread picks the targets, shows a
 * signal to each and queues a delayed call. LandSpread, run by that call, derails the targets that
 * still hold and gives the signals back to their pool. The two queues tie these steps together:
 * calls and signals are pushed at the back and taken from the front, so spreads must land in the
 * order they were started.
 */
#include "powers/brainderailleur/BrainDerailleurAugmentControl.h"

#include "core/events/PubSubService.h"
#include "core/pooling/PoolingService.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "enemies/shared/GotProjectileDamageEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "powers/augments/AugmentRules.h"
#include "powers/brainderailleur/BrainDerailleurSignalAnimation.h"

#include <algorithm>

namespace vexium {

namespace {

// Below this a signal has no direction: it points nowhere and shows at size 0.
constexpr float kBrainDerailleurMinSignalLength = 1e-5f;

// Tested both on the hit and on landing, because an enemy can die, be switched off or be destroyed
// during the delay.
bool BrainDerailleurTargetHolds(const EnemyDamageable* enemy) {
    return enemy != nullptr && enemy->GetGameObject().ActiveInHierarchy() && !enemy->IsDead();
}

} // namespace

void BrainDerailleurAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const BrainDerailleurConfigUnit* const unit =
        AugmentRules::LevelUnit(brainDerailleurConfig_->Units(), augmentLevel);
    // The previous chance and time are kept when the level has no unit.
    if (unit == nullptr) {
        return;
    }
    procChance_ = unit->procChance;
    effectTime_ = unit->effectTime;
}

void BrainDerailleurAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<GotProjectileDamageEvent>(
        this, &BrainDerailleurAugmentControl::HandleEnemyGotHeroDamage);
}

// Only stops new hits from being heard: spreads already queued are left to land, and it is
// OnDisable that cancels them.
void BrainDerailleurAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<GotProjectileDamageEvent>(
        this, &BrainDerailleurAugmentControl::HandleEnemyGotHeroDamage);
}

void BrainDerailleurAugmentControl::HandleEnemyGotHeroDamage(const GotProjectileDamageEvent& e) {
    auto* const enemy = dynamic_cast<EnemyDamageable*>(e.EnemyDamageable());
    if (enemy == nullptr || !AugmentRules::ChanceProcs(GetWorld().Rng(), procChance_)) {
        return;
    }
    if (BrainDerailleurTargetHolds(enemy)) {
        Derail(*enemy);
    }
    // Runs even when the struck enemy failed the test above, so a hit that kills can still spread
    // to the enemies around it.
    Spread(*enemy);
}

void BrainDerailleurAugmentControl::Spread(EnemyDamageable& struck) {
    const engine::Vector2 center = struck.GetTransform().Position().XY();
    // The query works in the member array, which holds up to TargetsCacheSize colliders, while the
    // result is a separate list that can be sorted and cut freely.
    std::vector<EnemyDamageable*> found =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), center, brainDerailleurConfig_->EffectRadius(), enemiesTargetsCache_);
    const auto distance = [center](const EnemyDamageable* enemy) {
        return engine::Vector2::Distance(center, enemy->GetTransform().Position().XY());
    };
    // Sorting must come before the cut below, or the enemies kept would not be the nearest. The
    // struck enemy, if the query returns it, is at distance 0 and takes one of the places: with a
    // maximum of 6, that leaves five for others. Being stable, the sort keeps the query's order
    // between equal distances.
    std::stable_sort(found.begin(), found.end(),
                     [&distance](const EnemyDamageable* a, const EnemyDamageable* b) {
                         return distance(a) < distance(b);
                     });
    // A negative maximum is raised to 0 first, as the cast to an unsigned size would turn it into
    // a huge limit.
    const std::size_t most =
        static_cast<std::size_t>(std::max(0, brainDerailleurConfig_->MaxTargetsAmount()));
    if (found.size() > most) {
        found.resize(most);
    }

    std::vector<SpreadTarget> targets;
    targets.reserve(found.size());
    // The signals are counted by the growth of the queue and not by the targets, because
    // ShowSignal adds nothing when the pool gives no object. With 6 targets and 4 signals shown,
    // the spread later takes back 4 and leaves those of the next spread alone.
    const std::size_t signalsBefore = spawnedSignalsQueue_.size();
    for (EnemyDamageable* const target : found) {
        targets.push_back({engine::Ref<EnemyDamageable>(target), target->LifeNumber()});
        ShowSignal(center, target->GetTransform().Position().XY());
    }
    const std::size_t signals = spawnedSignalsQueue_.size() - signalsBefore;

    // The callback holds a reference it checks on landing, so a control destroyed in the meantime
    // is not called.
    const engine::Ref<BrainDerailleurAugmentControl> self(this);
    // Real time: a spread under way lands even while the game is paused.
    delayTweenQueue_.push_back(GetWorld().Tweens().DelayedCall(
        brainDerailleurConfig_->EffectDuration(),
        [self, targets = std::move(targets), signals] {
            if (BrainDerailleurAugmentControl* const control = self.Get()) {
                control->LandSpread(targets, signals);
            }
        },
        true));
}

void BrainDerailleurAugmentControl::ShowSignal(engine::Vector2 center, engine::Vector2 target) {
    BrainDerailleurSignalAnimation* const signal =
        PoolingService::GetObject<BrainDerailleurSignalAnimation>(signalAnimationTemplate_);
    if (signal == nullptr) {
        return;
    }
    const engine::Vector2 toTarget = target - center;
    const float length = toTarget.Magnitude();
    // Unit vector from the target back to the struck enemy. For a centre of (0, 0) and a target at
    // (3, 4) the length is 5 and the result (-0.6, -0.8). The length test also prevents a division
    // by zero when both points coincide, as they do for the struck enemy itself.
    const engine::Vector2 away =
        length > kBrainDerailleurMinSignalLength ? toTarget * (-1.0f / length) : engine::Vector2{};
    engine::Transform& transform = signal->GetTransform();
    transform.SetPosition({center.x, center.y, 0.0f});
    if (length > kBrainDerailleurMinSignalLength) {
        transform.SetUp({away.x, away.y, 0.0f});
    }
    // The distance serves as the scale, so the signal grows with the gap it has to cover. It is
    // set on every use, since a pooled object may still carry the scale of an earlier spread.
    transform.SetLocalScale({length, length, length});
    signal->GetGameObject().SetActive(true);
    signal->PlayAnimation();
    spawnedSignalsQueue_.emplace_back(signal);
}

void BrainDerailleurAugmentControl::LandSpread(const std::vector<SpreadTarget>& targets,
                                               std::size_t signals) {
    for (const SpreadTarget& target : targets) {
        EnemyDamageable* const enemy = target.enemy.Get();
        // The life number tells a target that has lived on from one that died and was reused by
        // its pool, which the reference alone can't do.
        if (BrainDerailleurTargetHolds(enemy) && enemy->LifeNumber() == target.lifeNumber) {
            Derail(*enemy);
        }
    }
    // The front entry is the call now running, which holds only while EffectDuration stays the
    // same for all pending spreads. Keep reads of the target list above this point: the list lives
    // in the callback of the call being killed.
    if (!delayTweenQueue_.empty()) {
        engine::Tween finished = std::move(delayTweenQueue_.front());
        delayTweenQueue_.pop_front();
        finished.Kill();
    }
    // Takes back as many signals as this spread pushed. An entry whose object is gone is still
    // popped, so the count stays in step with the queue.
    for (std::size_t i = 0; i < signals && !spawnedSignalsQueue_.empty(); ++i) {
        const engine::Ref<BrainDerailleurSignalAnimation> signal = spawnedSignalsQueue_.front();
        spawnedSignalsQueue_.pop_front();
        if (BrainDerailleurSignalAnimation* const shown = signal.Get()) {
            PoolingService::ReturnObject(*shown);
        }
    }
}

// The strength comes from the shared config and the time from the current level, so a spread that
// lands after a level change uses the new time.
void BrainDerailleurAugmentControl::Derail(EnemyDamageable& enemy) const {
    if (EnemyEffectsControl* const effects = enemy.EffectsControl()) {
        effects->AddEffect(EffectType::BrainDerailleur, brainDerailleurConfig_->BrainDerailleurMoveInverse(),
                           effectTime_);
    }
}

// Pending calls are killed first so that none lands on the emptied queues. Shown signals are
// destroyed and not returned, because their pool is itself destroyed at the end.
void BrainDerailleurAugmentControl::OnDisable() {
    for (engine::Tween& delay : delayTweenQueue_) {
        delay.Kill();
    }
    delayTweenQueue_.clear();
    for (const engine::Ref<BrainDerailleurSignalAnimation>& signal : spawnedSignalsQueue_) {
        if (BrainDerailleurSignalAnimation* const shown = signal.Get()) {
            GetWorld().Destroy(shown->GetGameObject());
        }
    }
    spawnedSignalsQueue_.clear();
    PoolingService::DestroyPool(signalAnimationTemplate_);
}

} // namespace vexium
