/*
 * Plays one Waiver use as a routine. ActivateWaiver clears what is left of an earlier use and
 * starts Circles, which takes the configured circles in order, waits one tick before each step and
 * applies the effect within that step's radius. The picture's active state doubles as the running
 * flag that IsRunning reads.
 */
#include "powers/waiver/WaiverEffectController.h"

#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

#include <algorithm>
#include <utility>

namespace vexium {

void WaiverEffectController::InitializeController(std::shared_ptr<const WaiverAugmentConfigSo> config) {
    if (initialized_) {
        return;
    }
    waiverAugmentConfig_ = std::move(config);
    initialized_ = true;
}

std::vector<float> WaiverEffectController::StepFractions(const WaiverCircleEffect& circle, float tick) {
    std::vector<float> fractions;
    if (tick <= 0.0f || circle.raiseCircleLength <= 0.0f) {
        return fractions;
    }
    const float start = circle.startRadiusPercent;
    const float growSpeed = std::clamp(1.0f - start, 0.0f, 1.0f) / circle.raiseCircleLength;
    float timer = 0.0f;
    // The timer moves before the fraction is taken, so the first step has already grown. Start
    // 0.5, raise 1 s, length 1.5 s and tick 0.5 s give 0.75, 1 and 1. A length between ticks
    // rounds up: 1.2 s also takes three steps.
    while (timer < circle.animationLength) {
        timer += tick;
        fractions.push_back(std::clamp(start + timer * growSpeed, 0.0f, 1.0f));
    }
    return fractions;
}

void WaiverEffectController::ActivateWaiver(CompleteCallback onComplete) {
    ToDefaultState();
    waiverRoutine_ = StartRoutine(Circles(std::move(onComplete)));
}

void WaiverEffectController::ToDefaultState() {
    StopRoutine(waiverRoutine_);
    waiverRoutine_ = {};
    ShowVisual(false);
}

bool WaiverEffectController::IsRunning() const {
    const engine::Animator* const animator = waiverAnimator_.Get();
    return animator != nullptr && animator->GetGameObject().ActiveSelf();
}

void WaiverEffectController::ShowVisual(bool shown) {
    if (engine::Animator* const animator = waiverAnimator_.Get()) {
        animator->GetGameObject().SetActive(shown);
    }
}

// The callback is taken by value so that the routine's own frame holds it across the waits.
engine::Routine WaiverEffectController::Circles(CompleteCallback onComplete) {
    ShowVisual(true);
    if (waiverAugmentConfig_) {
        const float tick = waiverAugmentConfig_->PhysicsTickTimeDelta();
        for (const WaiverCircleEffect& circle : waiverAugmentConfig_->WaiverCircleEffects()) {
            for (const float fraction : StepFractions(circle, tick)) {
                co_await engine::WaitForSeconds(tick);
                ApplyEffect(fraction * waiverAugmentConfig_->WaiverRadius());
            }
        }
    }
    // The picture and the handle are cleared before the callback, so a callback that starts a new
    // use neither has it hidden nor stops this routine through the old handle.
    ShowVisual(false);
    waiverRoutine_ = {};
    if (onComplete) {
        onComplete();
    }
}

void WaiverEffectController::ApplyEffect(float radius) {
    // Enemies are looked up afresh at every step: one that walks in later is still caught, and one
    // that has left gets no further effect.
    const std::vector<EnemyDamageable*> enemies =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), GetTransform().Position().XY(), radius, enemiesCollidersCache_);
    for (EnemyDamageable* const enemy : enemies) {
        if (EnemyEffectsControl* const effects = enemy->EffectsControl()) {
            effects->AddEffect(EffectType::Waiver, waiverAugmentConfig_->ReversControlValue(),
                               waiverAugmentConfig_->ApplyEffectTime());
        }
    }
}

} // namespace vexium
