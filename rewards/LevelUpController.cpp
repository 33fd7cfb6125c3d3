/*
 * Turns experience gains into levels: a gain adds to the bar and, when the bar is full, starts a
 * short countdown; Update runs it down, and the check then spends the experience level by level. A
 * further gain on a full bar restarts the countdown, so a burst of pickups ends in one
 * announcement. The target has to follow the level and stay above zero, because both the fill
 * amount and the level loop depend on it.
 */
#include "rewards/LevelUpController.h"

#include "engine/core/World.h"
#include "engine/tween/TweenBindings.h"
#include "flow/run/RunLifecycle.h"

#include <algorithm>
#include <string>

namespace vexium {

// Without a curve asset the default factors 10 and 15 apply. The static outlives the controllers,
// so the returned reference stays valid.
const LevelUpSO& LevelUpController::Curve() const {
    static const LevelUpSO defaults;
    return scene_.levelUpStats ? *scene_.levelUpStats : defaults;
}

void LevelUpController::OnEnable() {
    if (scene_.gainXpEvent) {
        scene_.gainXpEvent->event.AddListener(this, &LevelUpController::RaiseRewardXpEvent);
    }
    RunLifecycle::Current().PlayerRevivedEvent.AddListener(this, &LevelUpController::OnPlayerRevived);
    currentLevel_ = 1;
    currentXp_ = 0.0f;
    levelsIncreased_ = 0;
    // Must come before ShowBar, which divides by the target; the field holds 0 until the first
    // enabling.
    nextLevelTargetXp_ = Curve().TargetOf(1);
    // A check still counting down from the last run must not raise a level in this one.
    activateXpTimer_ = -1.0f;
    ShowBar();
    ShowBarFull(false);
}

void LevelUpController::OnDisable() {
    if (scene_.gainXpEvent) {
        scene_.gainXpEvent->event.RemoveListener(this, &LevelUpController::RaiseRewardXpEvent);
    }
    RunLifecycle::Current().PlayerRevivedEvent.RemoveListener(this, &LevelUpController::OnPlayerRevived);
}

void LevelUpController::OnPlayerRevived() {
    // Experience collected while the hero lay dead waited in the bar.
    if (currentXp_ >= nextLevelTargetXp_) {
        activateXpTimer_ = LevelCheckDelay;
    }
}

void LevelUpController::RaiseRewardXpEvent(const void* /*sender*/, float value) {
    currentXp_ += value;
    if (nextLevelTargetXp_ <= currentXp_) {
        activateXpTimer_ = LevelCheckDelay;
    }
    if (engine::Image* const fill = scene_.fillImage.Get()) {
        fill->SetFillAmount(currentXp_ / nextLevelTargetXp_);
    }
    blinkPing_ = true;
    if (IsActiveAndEnabled()) {
        StartRoutine(Blink());
    }
    if (currentXp_ >= nextLevelTargetXp_) {
        ShowBarFull(true);
    }
}

void LevelUpController::Update() {
    if (activateXpTimer_ <= 0.0f) {
        return;
    }
    // Unscaled time keeps the countdown running while the run is paused.
    activateXpTimer_ -= static_cast<float>(GetWorld().Time().UnscaledDeltaTime());
    if (activateXpTimer_ < 0.0f) {
        HandleLevelUp();
    }
}

void LevelUpController::HandleLevelUp() {
    // Leaves the experience untouched with the countdown already spent; the next gain on a full
    // bar or a revival starts it again.
    if (!RunLifecycle::Current().gameStatus) {
        return;
    }
    // Carries the surplus over: with a factor of 10 at level 1, 35 experience pays 10 and then 20,
    // which ends at level 3 with 5 of 30 and one event for 2 levels.
    while (currentXp_ >= nextLevelTargetXp_) {
        ++levelsIncreased_;
        ++currentLevel_;
        currentXp_ = std::max(currentXp_ - nextLevelTargetXp_, 0.0f);
        nextLevelTargetXp_ = Curve().TargetOf(currentLevel_);
    }
    // A check that finds nothing to raise announces nothing: the pick screen would take 0 levels
    // for one pick.
    if (levelsIncreased_ > 0 && scene_.levelUpEvent) {
        scene_.levelUpEvent->RaisedEvent(levelsIncreased_);
    }
    levelsIncreased_ = 0;
    ShowBar();
}

void LevelUpController::ShowBar() {
    if (engine::Text* const level = scene_.levelTMP.Get()) {
        level->SetText(std::to_string(currentLevel_));
    }
    if (engine::Image* const fill = scene_.fillImage.Get()) {
        fill->SetFillAmount(currentXp_ / nextLevelTargetXp_);
    }
}

void LevelUpController::ShowBarFull(bool full) {
    if (engine::Animator* const animator = scene_.levelUpAnimator.Get()) {
        animator->SetEnabled(full);
    }
    if (engine::GameObject* const effect = scene_.animationFillObject.Get()) {
        effect->SetActive(full);
    }
}

void LevelUpController::StopBlink() {
    ShowBarFull(false);
}

void LevelUpController::OnAugmentIncrement(AugmentType /*augmentType*/, int /*level*/) {
    StopBlink();
}

engine::Routine LevelUpController::Blink() {
    engine::Image* const image = scene_.blinkImage.Get();
    if (!blinkPing_ || image == nullptr) {
        co_return;
    }
    engine::TweenColor(*image, engine::Color::White(), blinkStep).SetUpdate(true);
    co_await engine::WaitForSecondsRealtime(blinkStep);
    // Fetched again because the image may have been destroyed while the routine was waiting.
    if (engine::Image* const again = scene_.blinkImage.Get()) {
        engine::TweenColor(*again, BarColor, blinkStep).SetUpdate(true);
    }
    co_await engine::WaitForSecondsRealtime(blinkStep);
    blinkPing_ = false;
}

} // namespace vexium
