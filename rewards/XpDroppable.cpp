/*
 * Flies a collected experience orb with three routines that share the member flags. One moves the
 * orb each frame, one turns the flight round after the reversal delay, and one, for swept orbs,
 * ends the flight at a fixed time. Payment and finish each have their own guard flag, so whichever
 * routine gets there first does the work and the others find it done. Every enable, disable and
 * forced release resets that shared state.
 */
#include "rewards/XpDroppable.h"

#include "core/events/PubSubService.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "flow/playback/AudioManager.h"
#include "hero/AddLootRewardEvent.h"
#include "hero/HeroController.h"

#include <algorithm>
#include <cmath>

namespace vexium {

namespace {

constexpr float kZeroLength = 0.00001f;

// A vector too short to give a direction becomes zero, which avoids dividing by almost nothing;
// the orb then simply does not move.
engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length <= kZeroLength) {
        return engine::Vector3{};
    }
    return engine::Vector3{v.x / length, v.y / length, v.z / length};
}

} // namespace

// The hero is read again on each enable, because a reused orb may wake in a run with another hero.
void XpDroppable::OnEnable() {
    const RunContext* const run = run_.get();
    hero_ = run != nullptr ? run->hero.Get() : nullptr;
    ToDefaultState();
}

void XpDroppable::OnDisable() {
    ToDefaultState();
    OnRelease.Invoke(*this, *this);
}

void XpDroppable::ForceReleaseToPool() {
    ToDefaultState();
    OnRelease.Invoke(*this, *this);
}

// The routines are stopped before the flags are cleared, so no old flight can act on the fresh
// state. The reward amount is not touched and survives the reset.
void XpDroppable::ToDefaultState() {
    StopRoutine(animationRoutine_);
    StopRoutine(collectionWaitRoutine_);
    StopRoutine(delayedCollectionRoutine_);
    animationRoutine_ = {};
    collectionWaitRoutine_ = {};
    delayedCollectionRoutine_ = {};
    gainedExp_ = false;
    activatedCollectAnimation_ = false;
    collected_ = false;
    canCollect_ = false;
    reversalAccel_ = false;
    instantSpeed_ = StartSpeed;
}

bool XpDroppable::Collect(bool manuallyCollected) {
    return ActivateAnimation(manuallyCollected);
}

bool XpDroppable::ActivateAnimation(bool manuallyCollected) {
    if (activatedCollectAnimation_) {
        return false;
    }
    activatedCollectAnimation_ = true;
    if (!IsActiveAndEnabled()) {
        return false;
    }
    // A spawn hop still under way would pull the orb against its flight.
    GetWorld().Tweens().KillAll(&GetTransform());
    collectionWaitRoutine_ = StartRoutine(CollectionWait());
    // Fixed before the flight routine starts, since that routine reads it for the whole
    // springing-away phase. An orb lying exactly on the hero gets zero and waits in place.
    reversalDirection_ = NormalizedOrZero(GetTransform().Position() - HeroPosition());
    animationRoutine_ = StartRoutine(AnimationRoutine(manuallyCollected));
    return true;
}

engine::Routine XpDroppable::CollectionWait() {
    co_await engine::WaitForSeconds(ReversalDelay);
    reversalAccel_ = true;
    canCollect_ = true;
}

engine::Routine XpDroppable::DelayedCollection() {
    co_await engine::WaitForSeconds(SweepCollectDelay);
    CollectXp();
}

engine::Routine XpDroppable::AnimationRoutine(bool manuallyCollected) {
    float flightTime = 0.0f;
    if (manuallyCollected) {
        SetGainedXp();
    } else {
        delayedCollectionRoutine_ = StartRoutine(DelayedCollection());
    }
    co_await engine::NextFrame();
    while (true) {
        const float dt = GetWorld().Time().DeltaTime();
        const float accel = reversalAccel_ ? AccelIncreaseSpeed : AccelDecreaseSpeed;
        // From 11 the speed falls by about 61 per second and reaches 0 after 0.18 s; the lower
        // clamp holds it there until the turn at 0.21 s. It then climbs by about 43 per second and
        // meets the limit of 15 some 0.35 s later.
        instantSpeed_ = std::clamp(instantSpeed_ + accel * dt, 0.0f, InstantSpeedLimit);
        const engine::Vector3 hero = HeroPosition();
        engine::Transform& transform = GetTransform();
        const engine::Vector3 at = transform.Position();
        if (reversalAccel_) {
            direction_ = NormalizedOrZero(engine::Vector3{hero.x - at.x, hero.y - at.y, 0.0f - at.z});
            movement_ = engine::Vector2{direction_.x, direction_.y};
        } else {
            movement_ = engine::Vector2{reversalDirection_.x, reversalDirection_.y};
        }
        const float step = instantSpeed_ * dt;
        // Only x and y move; the orb keeps its depth.
        transform.SetPosition(engine::Vector3{at.x + movement_.x * step, at.y + movement_.y * step, at.z});
        const engine::Vector3 now = transform.Position();
        const float dx = hero.x - now.x;
        const float dy = hero.y - now.y;
        const bool arrived = canCollect_ && std::sqrt(dx * dx + dy * dy) <= CriticalCollectionDistance;
        flightTime += dt;
        if (arrived || flightTime > CriticalCollectionTime) {
            CollectXp();
            co_return;
        }
        // The delayed collection may have finished the orb between two frames, so the loop ends
        // here without collecting again.
        if (collected_) {
            animationRoutine_ = {};
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Vector3 XpDroppable::HeroPosition() const {
    // Without a hero the orb homes on the place where it lies.
    const HeroController* const hero = hero_.Get();
    // With the orb's own position as target the distance is 0, so it counts as arrived as soon as
    // canCollect_ is set.
    return hero != nullptr ? hero->GetTransform().Position() : GetTransform().Position();
}

void XpDroppable::CollectXp() {
    if (collected_) {
        return;
    }
    collected_ = true;
    // Pays a swept orb now; an orb the hero reached was paid at take-off, and gainedExp_ turns
    // this call into nothing.
    SetGainedXp();
    if (AudioManager* const audio = AudioManager::I()) {
        audio->CollectConsumablesFX();
    }
    OnRelease.Invoke(*this, *this);
}

void XpDroppable::SetGainedXp() {
    if (gainedExp_) {
        return;
    }
    gainedExp_ = true;
    // The channel is optional, but the loot event is published either way.
    if (gainXpEvent_) {
        gainXpEvent_->RaisedEvent(rewardXp_);
    }
    PubSubService::Publish(AddLootRewardEvent(LootRewardType::Experience, rewardXp_));
}

} // namespace vexium
