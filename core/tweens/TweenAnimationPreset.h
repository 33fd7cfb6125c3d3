#pragma once

#include "core/tweens/CustomTweenExtensions.h"
#include "core/tweens/TweenPlayer.h"
#include "core/utilities/CustomUtilities.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace vexium {

// What the four tween players share. TTarget is the animated object, TUnit its kind of target
// unit. On its first start or play the player saves its initial and end values from where the
// property stands and the unit's relation (To: from here to the unit's target; From: from the
// unit's target to here) and puts the property on the initial value; those values hold for the
// player's whole life. Disabling the player puts the property back on its initial value (a tween
// still running goes on moving it); destroying it kills the tween.
template <class TTarget, class TUnit> class TweenAnimationPreset : public TweenPlayer {
public:
    float Duration(bool /*playForward*/) const override {
        return targetTweenUnit_.AttachedTweenUnit().FullTweenDuration();
    }

    void Animate(bool playForward, std::function<void()> onCompleteAction, bool resetIncluded) override {
        TryInitializeAnimationPreset();
        if (resetIncluded) {
            ToDefaultState();
        }
        completeAction_ = std::move(onCompleteAction);
        HandleAnimateTweenProcess(playForward);
    }

    void KillPlayer(bool onComplete) override {
        ToDefaultState();
        if (onComplete) {
            HandleTweenAnimationComplete();
        }
    }

    void TryInitializeAnimationPreset() {
        if (!initialized_) {
            initialized_ = true;
            SaveInitialTargetValues();
        }
    }

    // The property back on its initial value, once the player has saved it.
    void ToDefaultAnimationState() {
        if (initialized_) {
            ApplyInitialTargetValues();
        }
    }

    void DeactivatePlayRoutine() { CustomUtilities::DeactivateRoutine(*this, playTweenRoutine_); }

    bool IsInitialized() const { return initialized_; }
    // A tween of this player is running.
    bool IsPlaying() const { return activeTween_.IsActive() && !activeTween_.IsComplete(); }

    // Scene set-up, before the player first starts.
    void SetTweenTarget(TTarget& target) { tweenTarget_ = target; }
    void SetTargetTweenUnit(TUnit unit) { targetTweenUnit_ = std::move(unit); }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

protected:
    void Start() override { TryInitializeAnimationPreset(); }
    void OnDisable() override { ToDefaultAnimationState(); }
    void OnDestroy() override { ToDefaultState(); }

    // The tween of one play, with the unit's timing applied (see Timed); an empty tween when the
    // target is gone.
    virtual engine::Tween HandlePlayAnimationTween(bool playForward) = 0;
    virtual void SaveInitialTargetValues() = 0;
    virtual void ApplyInitialTargetValues() = 0;

    // Forward plays end on the end value, backward plays on the initial value.
    bool PlaysToInitialValue(bool playForward) const {
        const TweenTargetRelationType relation = targetTweenUnit_.AttachedTweenUnit().TargetRelationType();
        return CustomTweenExtensions::FindAnimTargetRelation(relation, playForward) == relation;
    }
    // The initial value when the unit's target is what the player plays to, else the end value.
    bool TargetIsInitialValue() const {
        return targetTweenUnit_.AttachedTweenUnit().TargetRelationType() == TweenTargetRelationType::From;
    }
    // The unit's ease (mirrored when playing backward), start delay and loops.
    engine::Tween Timed(engine::Tween tween, bool playForward) const {
        const TweenUnit& unit = targetTweenUnit_.AttachedTweenUnit();
        const engine::Ease ease =
            playForward ? unit.TweenEase() : CustomTweenExtensions::FindOppositeEase(unit.TweenEase());
        tween.SetEase(ease).SetDelay(unit.Delay()).SetLoops(unit.Loops(), unit.TweenLoopType());
        return tween;
    }
    float UnitDuration() const { return targetTweenUnit_.AttachedTweenUnit().Duration(); }

    engine::Ref<TTarget> tweenTarget_;
    TUnit targetTweenUnit_{};

private:
    void HandleAnimateTweenProcess(bool playForward) {
        DeactivatePlayRoutine();
        playTweenRoutine_ = StartRoutine(PlayTweenRoutine(playForward));
    }

    engine::Routine PlayTweenRoutine(bool playForward) {
        engine::Tween tween = HandlePlayAnimationTween(playForward);
        tween.SetUpdate(ignoreTimeScale_);
        activeTween_ = tween;
        co_await engine::WaitUntil([this] { return activeTween_.IsDone(); });
        HandleTweenAnimationComplete();
        playTweenRoutine_ = {};
    }

    void HandleTweenAnimationComplete() {
        activeTween_ = {};
        std::function<void()> callback = std::exchange(completeAction_, nullptr);
        if (callback) {
            callback();
        }
    }

    // The running tween killed without completing, the waiting routine stopped.
    void ToDefaultState() {
        if (activeTween_.IsActive()) {
            activeTween_.Kill();
        }
        activeTween_ = {};
        DeactivatePlayRoutine();
    }

    bool ignoreTimeScale_ = false;
    std::function<void()> completeAction_;
    engine::Tween activeTween_;
    engine::RoutineHandle playTweenRoutine_;
    bool initialized_ = false;
};

} // namespace vexium
