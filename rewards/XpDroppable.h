#pragma once

#include "core/channels/EventGainXp.h"
#include "core/events/MulticastEvent.h"
#include "core/types/ExperienceLootType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "flow/run/RunContext.h"
#include "rewards/ICollectableDroppable.h"

#include <memory>
#include <utility>

namespace vexium {

class HeroController;

// An experience orb. Collected, it does not vanish at once: it springs away from the hero, turns
// and homes in on the hero, and disappears on arrival or after a time limit. The experience is
// granted when the flight starts if the hero reached the orb, or on arrival (at the latest 1 s
// later) when a collect-all sweep took it. Everything runs on game time, so a paused run freezes
// every orb in flight.
class XpDroppable : public engine::Component, public ICollectableDroppable {
public:
    // (sender, orb): both the orb itself.
    using ReleaseEvent = MulticastEvent<XpDroppable&, XpDroppable&>;

    static constexpr float StartSpeed = 11.0f;
    static constexpr float AccelDecreaseSpeed = -61.11111f;
    static constexpr float AccelIncreaseSpeed = 43.07692f;
    static constexpr float InstantSpeedLimit = 15.0f;
    static constexpr float CriticalCollectionTime = 1.2f;
    static constexpr float CriticalCollectionDistance = 0.1f;
    // When the orb stops springing away and an arrival starts to count.
    static constexpr float ReversalDelay = 0.21f;
    // When a swept orb grants its experience if it has not arrived yet.
    static constexpr float SweepCollectDelay = 1.0f;

    // Template set-up.
    void SetExperienceLootType(ExperienceLootType type) { experienceLootType_ = type; }
    void SetGainXpChannel(std::shared_ptr<EventGainXp> gainXp) { gainXpEvent_ = std::move(gainXp); }

    ExperienceLootType ExpLootType() const { return experienceLootType_; }
    // The experience this orb grants; set by its creator and by every spawn.
    float RewardXp() const { return rewardXp_; }
    void SetRewardXp(float rewardXp) { rewardXp_ = rewardXp; }

    DroppableType AttachedDroppableType() const override { return DroppableType::Xp; }
    engine::Vector3 DroppablePosition() const override { return GetTransform().Position(); }
    // Starts the flight; false when it has already been asked for or the orb is switched off.
    bool Collect(bool manuallyCollected) override;
    engine::Component& DroppableComponent() override { return *this; }

    // Back to its lying state and home to its pool.
    void ForceReleaseToPool();

    bool GainedExp() const { return gainedExp_; }
    bool InFlight() const { return activatedCollectAnimation_ && !collected_; }

    ReleaseEvent OnRelease;

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    // Follows the run's hero and lies still.
    void OnEnable() override;
    // Stops the flight and goes home.
    void OnDisable() override;

private:
    bool ActivateAnimation(bool manuallyCollected);
    engine::Routine CollectionWait();
    engine::Routine DelayedCollection();
    engine::Routine AnimationRoutine(bool manuallyCollected);
    engine::Vector3 HeroPosition() const;
    void CollectXp();
    void SetGainedXp();
    void ToDefaultState();

    ExperienceLootType experienceLootType_ = ExperienceLootType::Low;
    std::shared_ptr<EventGainXp> gainXpEvent_;
    float rewardXp_ = 0.0f;
    engine::Ref<HeroController> hero_;
    engine::Vector3 direction_;
    bool reversalAccel_ = false;
    engine::Vector3 reversalDirection_;
    bool canCollect_ = false;
    engine::Vector2 movement_;
    float instantSpeed_ = StartSpeed;
    bool activatedCollectAnimation_ = false;
    bool collected_ = false;
    bool gainedExp_ = false;
    engine::RoutineHandle animationRoutine_;
    engine::RoutineHandle collectionWaitRoutine_;
    engine::RoutineHandle delayedCollectionRoutine_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
