/*
 * Cycles the augment between cooling down and ready. UpdateAugment picks the level's cooldown,
 * CooldownRoutine sets readyToUse_ when it has passed, and UseAugment clears the flag and hands
 * the use to the effect controller. The next cooldown starts from that controller's callback, so
 * it counts from the end of the circles, not from their start.
 */
#include "powers/waiver/WaiverAugmentControl.h"

#include "powers/waiver/WaiverEffectController.h"

#include <cstddef>

namespace vexium {

void WaiverAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    if (WaiverEffectController* const controller = waiverEffectController_.Get()) {
        controller->InitializeController(waiverAugmentConfig_);
    }
    initialized_ = true;
}

void WaiverAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    // Level 3 reads entry 2. Level 0 or one past the list keeps the former cooldown, and a
    // countdown already waiting keeps its old length.
    const int index = augmentLevel - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= waiverAugmentConfig_->Count()) {
        return;
    }
    cooldown_ = (*waiverAugmentConfig_)[static_cast<std::size_t>(index)];
}

void WaiverAugmentControl::ActivateAugment() {
    activated_ = true;
    StartCooldown();
}

void WaiverAugmentControl::DeactivateAugment() {
    // A cooldown in progress runs on: a readiness it reaches holds for the next activation.
    activated_ = false;
}

bool WaiverAugmentControl::IsAugmentReady() {
    return initialized_ && activated_ && readyToUse_;
}

void WaiverAugmentControl::UseAugment(const std::function<void(bool)>& completeCallback) {
    WaiverEffectController* const controller = waiverEffectController_.Get();
    if (!IsAugmentReady() || controller == nullptr) {
        if (completeCallback) {
            completeCallback(false);
        }
        return;
    }
    readyToUse_ = false;
    // Activating again while ready leaves a countdown running; unstopped, it could set readyToUse_
    // in the middle of this use.
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = {};
    const engine::Ref<WaiverAugmentControl> self(*this);
    controller->ActivateWaiver([self, completeCallback] {
        if (completeCallback) {
            completeCallback(true);
        }
        if (WaiverAugmentControl* const control = self.Get()) {
            control->StartCooldown();
        }
    });
}

void WaiverAugmentControl::StartCooldown() {
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = StartRoutine(CooldownRoutine());
}

engine::Routine WaiverAugmentControl::CooldownRoutine() {
    // Test mode can take the cooldown below zero: 8 s less 10 s gives -2.
    if (cooldown_ > 0.0f) {
        co_await engine::WaitForSeconds(cooldown_);
    } else {
        // Ready one frame later, never in the same frame.
        co_await engine::NextFrame();
    }
    readyToUse_ = true;
    cooldownRoutine_ = {};
}

void WaiverAugmentControl::OnDisable() {
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = {};
}

} // namespace vexium
