#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "powers/augments/AugmentBase.h"
#include "powers/rampage/RampageFatalityConfigSo.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace vexium {

class CharacterFromEmptyReloadEvent;
class HeroController;
class HeroDamageable;
class RampageFatalityAnimatorControl;
class RampageFatalityEffectsControl;

// Rampage: every reload of the hero's weapon from an empty clip starts a rampage, or starts its
// time again: the hero takes no damage, and at every tick each enemy touching the hero explodes and
// damages the enemies round it. Never ready; it acts through its listener.
class RampageFatalityControl : public AugmentBase {
public:
    static constexpr std::size_t kTargetsCacheSize = 25;

    void InitializeAugment() override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up.
    void SetRampageFatalityConfig(std::shared_ptr<const RampageFatalityConfigSo> config) {
        rampageFatalityConfig_ = std::move(config);
    }
    void SetRampageFatalityAnimatorControl(RampageFatalityAnimatorControl& animatorControl) {
        rampageFatalityAnimatorControl_ = animatorControl;
    }
    void SetRampageFatalityEffectsControl(RampageFatalityEffectsControl& effectsControl) {
        rampageFatalityEffectsControl_ = effectsControl;
    }

    bool RampageActivated() const { return rampageActivated_; }
    // Seconds of the current rampage, counted in ticks.
    float RampageTimer() const { return rampageTimer_; }

protected:
    void OnDestroy() override;

private:
    void HandleCharacterReload(const CharacterFromEmptyReloadEvent& e);
    engine::Routine RampageRoutine();
    void EndRampage();
    void ExplodeNearEnemies();

    std::shared_ptr<const RampageFatalityConfigSo> rampageFatalityConfig_ =
        std::make_shared<const RampageFatalityConfigSo>();
    engine::Ref<RampageFatalityAnimatorControl> rampageFatalityAnimatorControl_;
    engine::Ref<RampageFatalityEffectsControl> rampageFatalityEffectsControl_;
    std::array<engine::Collider2D*, kTargetsCacheSize> targetsCache_{};
    engine::Ref<HeroController> heroController_;
    engine::Ref<HeroDamageable> heroDamageable_;
    engine::RoutineHandle rampageRoutine_;
    float rampageTimer_ = 0.0f;
    bool rampageActivated_ = false;
    bool initialized_ = false;
};

} // namespace vexium
