/*
 * Moves the bars by writing the local x scale of their fill objects. Health and shield share one
 * scheme: the handler computes a target ratio, lifts the shown value at once if it is lower, and
 * otherwise leaves a Drain routine to bring it down. Each reload bar has its own FillReload
 * routine, keyed by weapon index, while the weapon spawn and spot effect events decide which bars
 * are shown and which pulse. InitializeOnEnable makes the subscriptions and OnDisable ends them,
 * with subscribed_ keeping the two in step.
 */
#include "hero/HPBarController.h"

#include "core/events/PubSubService.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "hero/ChangeShieldEvent.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroSpotEffectStateChangedEvent.h"
#include "hero/HeroWeaponsSpawnEvent.h"

#include <algorithm>

namespace vexium {

namespace {

void SetFillX(const engine::Ref<engine::GameObject>& fill, float x) {
    if (engine::GameObject* const object = fill.Get()) {
        engine::Transform& transform = object->GetTransform();
        engine::Vector3 scale = transform.LocalScale();
        scale.x = x;
        transform.SetLocalScale(scale);
    }
}

} // namespace

void HPBarController::InitializeOnEnable() {
    cdBarsRoutines_.clear();
    for (const int index : parts_.cdBarsFill.Keys()) {
        cdBarsRoutines_[index] = {};
    }
    hpBarFillPercentage_ = 1.0f;
    targetHPFillPercentage_ = 1.0f;
    shieldBarFillPercentage_ = 0.0f;
    targetShieldFillPercentage_ = 0.0f;
    // Enabling again while still subscribed would register the listeners twice, so the old set is
    // removed first; on the first call there is none and this returns at once.
    Unsubscribe();
    PubSubService::RegisterListener<HeroWeaponsSpawnEvent>(this, &HPBarController::OnWeaponsSpawn);
    PubSubService::RegisterListener<HeroSpotEffectStateChangedEvent>(this,
                                                                     &HPBarController::OnSpotEffectChanged);
    PubSubService::RegisterListener<ChangeShieldEvent>(this, &HPBarController::OnShieldChanged);
    if (HeroDamageable* const damageable = parts_.heroDamageable.Get()) {
        // The handler holds a bare this, so the connection must not outlive the component;
        // Unsubscribe drops it on disabling.
        hpConnection_ = damageable->HP().ChangedEvent().Connect(
            [this](const IntValueChangedEvent& change) { OnHpChanged(change); });
    }
    if (parts_.wpCooldown) {
        parts_.wpCooldown->AddListener(this, &HPBarController::OnWeaponCooldown);
    }
    subscribed_ = true;
}

void HPBarController::OnDisable() {
    Unsubscribe();
}

void HPBarController::Unsubscribe() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    PubSubService::UnregisterListener<HeroWeaponsSpawnEvent>(this, &HPBarController::OnWeaponsSpawn);
    PubSubService::UnregisterListener<HeroSpotEffectStateChangedEvent>(this,
                                                                       &HPBarController::OnSpotEffectChanged);
    PubSubService::UnregisterListener<ChangeShieldEvent>(this, &HPBarController::OnShieldChanged);
    hpConnection_.Disconnect();
    if (parts_.wpCooldown) {
        parts_.wpCooldown->RemoveListener(this, &HPBarController::OnWeaponCooldown);
    }
}

void HPBarController::OnHpChanged(const IntValueChangedEvent& change) {
    // 30 of 120 health gives a target of 0.25; a maximum of 0 gives an empty bar instead of a
    // division by zero.
    targetHPFillPercentage_ =
        change.MaxValue() != 0 ? static_cast<float>(change.NewValue()) / static_cast<float>(change.MaxValue())
                               : 0.0f;
    if (hpBarFillPercentage_ < targetHPFillPercentage_) {
        hpBarFillPercentage_ = targetHPFillPercentage_;
        SetFillX(parts_.hpBarFill, hpBarFillPercentage_);
    }
    // One drain per bar: two at once would both subtract from the same shown value and double the
    // speed.
    StopRoutine(hpBarRoutine_);
    hpBarRoutine_ = {};
    if (GetGameObject().ActiveInHierarchy()) {
        hpBarRoutine_ =
            StartRoutine(Drain(parts_.hpBarFill, &hpBarFillPercentage_, &targetHPFillPercentage_));
    }
}

void HPBarController::OnShieldChanged(const ChangeShieldEvent& change) {
    targetShieldFillPercentage_ =
        change.MaxShieldValue() != 0
            ? static_cast<float>(change.ShieldValue()) / static_cast<float>(change.MaxShieldValue())
            : 0.0f;
    if (shieldBarFillPercentage_ < targetShieldFillPercentage_) {
        shieldBarFillPercentage_ = targetShieldFillPercentage_;
        SetFillX(parts_.shieldBarFill, shieldBarFillPercentage_);
    }
    StopRoutine(shieldBarRoutine_);
    shieldBarRoutine_ = {};
    // While the object is inactive a fall only updates the target and the shown value stays where
    // it is.
    if (GetGameObject().ActiveInHierarchy()) {
        shieldBarRoutine_ = StartRoutine(
            Drain(parts_.shieldBarFill, &shieldBarFillPercentage_, &targetShieldFillPercentage_));
    }
}

// The pointers let one routine serve both bars and write straight into the field the handlers
// compare with, so a change arriving in mid-drain is judged against what is shown. With a physics
// step of 0.02 s, a fall from 1.0 to 0.5 takes about 25 steps.
engine::Routine HPBarController::Drain(engine::Ref<engine::GameObject> fill, float* shown,
                                       const float* target) {
    while (*shown > *target) {
        co_await engine::WaitForFixedUpdate();
        *shown -= static_cast<float>(GetWorld().Time().FixedDeltaTime());
        SetFillX(fill, *shown);
    }
}

void HPBarController::OnWeaponCooldown(float duration, int weaponIndex) {
    if (!parts_.cdBarsFill.ContainsKey(weaponIndex)) {
        return;
    }
    // A new reload of the same weapon replaces the one running, so two routines never write to one
    // fill; the other weapons' bars carry on.
    engine::RoutineHandle& running = cdBarsRoutines_[weaponIndex];
    StopRoutine(running);
    running = {};
    if (GetGameObject().ActiveInHierarchy()) {
        running = StartRoutine(FillReload(parts_.cdBarsFill[weaponIndex], duration));
    }
}

engine::Routine HPBarController::FillReload(engine::Ref<HeroCdBar> bar, float duration) {
    // The lambda refers to the routine's own copy of bar, which lives as long as the routine. The
    // bar is looked up at each use, and a destroyed one gives an empty Ref that SetFillX ignores.
    const auto fillOf = [&bar]() -> engine::Ref<engine::GameObject> {
        const HeroCdBar* const live = bar.Get();
        return live != nullptr ? live->FillTransform() : nullptr;
    };
    if (duration <= 0.0f) {
        SetFillX(fillOf(), 1.0f);
        co_return;
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += static_cast<float>(GetWorld().Time().DeltaTime());
        // For a 2 s reload, 0.5 s elapsed gives 0.25; the clamp holds the last frame at 1 when
        // elapsed runs past the duration, say to 2.01 s.
        SetFillX(fillOf(), std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

void HPBarController::OnWeaponsSpawn(const HeroWeaponsSpawnEvent& spawned) {
    int index = 0;
    // Bars are matched by their position among the values, not by key, and an empty entry still
    // takes up a position. One weapon with two bars shows the first and hides the second.
    for (const engine::Ref<HeroCdBar>& bar : parts_.cdBarsFill.Values()) {
        if (HeroCdBar* const live = bar.Get()) {
            live->GetGameObject().SetActive(index < spawned.WeaponsCount());
        }
        ++index;
    }
}

void HPBarController::OnSpotEffectChanged(const HeroSpotEffectStateChangedEvent& changed) {
    for (const engine::Ref<HeroCdBar>& bar : parts_.cdBarsFill.Values()) {
        HeroCdBar* const live = bar.Get();
        if (live == nullptr || !live->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        if (changed.Activated()) {
            live->AnimateBar(parts_.spotAnimatedColor, parts_.spotLoopAnimTime, parts_.spotAnimationEase);
        } else {
            live->ToDefaultState();
        }
    }
}

} // namespace vexium
