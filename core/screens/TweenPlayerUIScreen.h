#pragma once

#include "core/screens/UIScreen.h"
#include "core/tweens/TweenPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <utility>
#include <vector>

namespace vexium {

// A screen that plays its tween players (forward to show, backward to hide) and completes once the
// longest of them has had its forward duration, counted in real time so a paused game does not hold
// it. Hiding deactivates the screen's object when it completes, before the callback. Deactivating
// the object while it waits leaves the screen animating until Stop.
class TweenPlayerUIScreen : public UIScreen {
public:
    void Show(std::function<void()> onCompleteCallback) override;
    void Hide(std::function<void()> onCompleteCallback) override;
    // Kills every player where it is, stops the wait, runs the pending completion when `onComplete`.
    void Stop(bool onComplete) override;

    void PlayTweenPlayers(bool playForward, bool useReset);
    void ActivateWaitForAnimations();
    // The longest forward duration among the players; 0 without players.
    float GetMaxDuration() const;
    void ToDefaultAnimationState();

    const std::vector<engine::Ref<TweenPlayer>>& TweenPlayers() const { return tweenPlayers_; }
    void SetTweenPlayers(std::vector<engine::Ref<TweenPlayer>> players) {
        tweenPlayers_ = std::move(players);
    }

private:
    engine::Routine WaitForAnimationsRoutine(float duration);

    std::vector<engine::Ref<TweenPlayer>> tweenPlayers_;
    engine::RoutineHandle waitForAnimationRoutine_;
};

} // namespace vexium
