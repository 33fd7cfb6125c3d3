/*
 * Grants the hero a shield at a fixed interval and scales a bubble in and out to match. A
 * coroutine does the waiting and publishes each shield as an event, while two listeners hide or
 * restore the bubble when the shield is removed or a rampage changes state. InitializeAugment must
 * run before ActivateAugment, or the coroutine ends at once. UpdateAugment supplies the interval
 * and the share that the coroutine reads.
 */
#include "powers/shield/ShieldAugmentControl.h"

#include "core/events/PubSubService.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenBindings.h"
#include "hero/AddShieldEvent.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "hero/ShieldRemovedEvent.h"
#include "powers/augments/AugmentRules.h"
#include "powers/rampage/RampageFatalityStateChangedEvent.h"

namespace vexium {

void ShieldAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    heroController_.Reset(AugmentRules::ActiveHero());
    if (engine::GameObject* const visual = shieldVisual_.Get()) {
        visual->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    initialized_ = true;
}

void ShieldAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    // A level without a unit keeps the previous values. Before the first successful update both
    // are 0, so ApplyShield grants nothing.
    const ShieldConfigUnit* const unit = AugmentRules::LevelUnit(shieldAugmentConfig_->Units(), augmentLevel);
    if (unit == nullptr) {
        return;
    }
    // With an interval of 60 s, a multiplier of 0.25 leaves 60 * 0.75 = 45 s.
    restoreInterval_ = shieldAugmentConfig_->RestoreInterval() * (1.0f - unit->restoreDelayMultiplier);
    // The shares add up: a default of 0.2 and a unit of 0.1 give 0.3 of the maximum health.
    maxHpPercent_ = shieldAugmentConfig_->DefaultHpPercent() + unit->hpPercent;
}

void ShieldAugmentControl::ActivateAugment() {
    // Stopping the old loop first keeps a second activation from leaving two loops that both grant
    // shields.
    StopRoutine(restoreRoutine_);
    restoreRoutine_ = StartRoutine(RestoreShield());
    PubSubService::RegisterListener<ShieldRemovedEvent>(this, &ShieldAugmentControl::OnShieldRemoved);
    PubSubService::RegisterListener<RampageFatalityStateChangedEvent>(
        this, &ShieldAugmentControl::HandleRampageFatalityStateChanged);
}

void ShieldAugmentControl::DeactivateAugment() {
    StopRoutine(restoreRoutine_);
    restoreRoutine_ = {};
    PubSubService::UnregisterListener<ShieldRemovedEvent>(this, &ShieldAugmentControl::OnShieldRemoved);
    PubSubService::UnregisterListener<RampageFatalityStateChangedEvent>(
        this, &ShieldAugmentControl::HandleRampageFatalityStateChanged);
}

void ShieldAugmentControl::OnDestroy() {
    animationTween_.Kill();
}

int ShieldAugmentControl::ShieldValue(float maxHpPercent, int maxHealth) {
    // A share of 0.3 of 125 health is 37.5 and gives 37.
    return static_cast<int>(maxHpPercent * static_cast<float>(maxHealth));
}

engine::Routine ShieldAugmentControl::RestoreShield() {
    // The loop waits before it grants, so the first shield comes one interval after activation.
    // The interval is read anew on each turn, so a level change counts from the next wait on.
    while (initialized_) {
        // Whole milliseconds of game time; an interval under one still waits for the next frame.
        const int waitMs = static_cast<int>(restoreInterval_ * 1000.0f);
        if (waitMs > 0) {
            co_await engine::WaitForSeconds(static_cast<double>(waitMs) / 1000.0);
        } else {
            // Without this suspension an interval of 0 would keep the loop spinning inside a
            // single frame.
            co_await engine::NextFrame();
        }
        ApplyShield();
    }
    restoreRoutine_ = {};
}

void ShieldAugmentControl::ApplyShield() {
    const HeroController* const hero = heroController_.Get();
    const HeroDamageable* const damageable = hero != nullptr ? hero->AttachedHeroDamageable() : nullptr;
    if (damageable == nullptr) {
        return;
    }
    const int value = ShieldValue(maxHpPercent_, damageable->HP().MaxValue());
    // A small share can be cut to 0, as 0.005 of 100 health is; stopping here avoids a bubble with
    // no shield under it.
    if (value <= 0) {
        return;
    }
    PubSubService::Publish(AddShieldEvent(value));
    ShowShield(true);
}

void ShieldAugmentControl::ShowShield(bool show) {
    // A fresh shield granted while the bubble is up leaves it alone instead of replaying its
    // appearance.
    if (show == shieldVisualActive_) {
        return;
    }
    // The flag records the wanted state, so it changes even when there is no visual to animate.
    shieldVisualActive_ = show;
    // The running tween is ended first, or two tweens would write the same scale.
    animationTween_.Kill();
    engine::GameObject* const visual = shieldVisual_.Get();
    if (visual == nullptr) {
        return;
    }
    const float scale = show ? 1.0f : 0.0f;
    animationTween_ = engine::TweenScale(visual->GetTransform(), scale, kAppearanceDuration)
                          .SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack);
}

void ShieldAugmentControl::OnShieldRemoved(const ShieldRemovedEvent& /*e*/) {
    ShowShield(false);
}

bool ShieldAugmentControl::HeroHasShield() const {
    const HeroController* const hero = heroController_.Get();
    const HeroDamageable* const damageable = hero != nullptr ? hero->AttachedHeroDamageable() : nullptr;
    const IntValue* const shield = damageable != nullptr ? damageable->Shield() : nullptr;
    return shield != nullptr && shield->Value() > 0;
}

// When a rampage starts, the condition is false without looking at the hero: the bubble goes but
// the shield itself is not touched.
void ShieldAugmentControl::HandleRampageFatalityStateChanged(const RampageFatalityStateChangedEvent& e) {
    // After a rampage the bubble comes back only over a shield that still stands.
    ShowShield(!e.State() && HeroHasShield());
}

} // namespace vexium
