#pragma once

#include "core/channels/EventWeaponCooldown.h"
#include "core/collections/GenericDictionary.h"
#include "core/values/IntValue.h"
#include "core/values/IntValueChangedEvent.h"
#include "enemies/shared/ICreatureInitialize.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "hero/HeroCdBar.h"

#include <map>
#include <memory>
#include <utility>

namespace vexium {

class ChangeShieldEvent;
class HeroDamageable;
class HeroSpotEffectStateChangedEvent;
class HeroWeaponsSpawnEvent;

// The small bars over the hero: health, shield, and one reload bar per held weapon. A bar that falls
// drains at one full bar per second of game time, one physics step at a time; a bar that rises jumps
// there at once. A reload fills its weapon's bar from empty to full over the reload's duration. While
// the standing-still bonus is on the reload bars pulse in colour.
class HPBarController : public engine::Component, public ICreatureInitialize {
public:
    using CdBars = GenericDictionary<int, engine::Ref<HeroCdBar>>;

    // Every enabling of the hero: full health and no shield shown, the five subscriptions made.
    void InitializeOnEnable() override;

    // The fills shown now.
    float HpFill() const { return hpBarFillPercentage_; }
    float ShieldFill() const { return shieldBarFillPercentage_; }

    // Template set-up.
    struct Parts {
        std::shared_ptr<EventWeaponCooldown> wpCooldown;
        CdBars cdBarsFill;
        engine::Ref<engine::GameObject> hpBarFill;
        engine::Ref<HeroDamageable> heroDamageable;
        engine::Ref<engine::GameObject> shieldBarFill;
        engine::Color spotAnimatedColor = engine::Color::White();
        float spotLoopAnimTime = 0.5f;
        engine::Ease spotAnimationEase = engine::Ease::OutCubic;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }

protected:
    void OnDisable() override;

private:
    void OnHpChanged(const IntValueChangedEvent& change);
    void OnShieldChanged(const ChangeShieldEvent& change);
    void OnWeaponsSpawn(const HeroWeaponsSpawnEvent& spawned);
    void OnSpotEffectChanged(const HeroSpotEffectStateChangedEvent& changed);
    void OnWeaponCooldown(float duration, int weaponIndex);
    void Unsubscribe();

    // A drain of one bar towards its target; `shown` and `target` are the bar's two fields.
    engine::Routine Drain(engine::Ref<engine::GameObject> fill, float* shown, const float* target);
    engine::Routine FillReload(engine::Ref<HeroCdBar> bar, float duration);

    Parts parts_;
    float hpBarFillPercentage_ = 1.0f;
    float targetHPFillPercentage_ = 1.0f;
    float shieldBarFillPercentage_ = 0.0f;
    float targetShieldFillPercentage_ = 0.0f;
    // The hero's health changes, followed from enabling to disabling.
    engine::Connection hpConnection_;
    engine::RoutineHandle hpBarRoutine_;
    engine::RoutineHandle shieldBarRoutine_;
    std::map<int, engine::RoutineHandle> cdBarsRoutines_;
    bool subscribed_ = false;
};

} // namespace vexium
