#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "hero/HeroSpotAttackConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class HeroController;
class HeroDamageable;
class HeroMovementController;

// The standing-still bonus: a hero that stands still for a moment fires and reloads faster until it
// moves again. A check every tenth of a second of game time counts the time stood still and switches
// the bonus, passing the modifiers to the held weapons and announcing the change. The checks run from
// the hero's enabling (and again after each revive) until its death; the bonus keeps its state then.
class HeroSpotAttackControl : public engine::Component {
public:
    struct Parts {
        engine::Ref<HeroController> heroController;
        engine::Ref<HeroMovementController> heroMovementController;
        engine::Ref<HeroDamageable> heroDamageable;
        std::shared_ptr<const HeroSpotAttackConfigSo> heroSpotAttackConfig;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    // Starts the checks afresh (stopping a running round).
    void ActivateWaitForSpot();
    // Stop the checks; an active bonus stays on.
    void DeactivateSpotDelayRoutine();
    void ToDefaultState() { DeactivateSpotDelayRoutine(); }
    void ChangeSpotEffectState(bool isActivated);
    // (attack speed, reload time) = the config's factors while on, (1, 1) while off, to every held
    // weapon in container order.
    void ChangeWeaponsModifiers(bool activated);

    bool Activated() const { return activated_; }
    bool IsChecking() const { return IsRoutineRunning(spotDelayRoutine_); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CheckRoutine();
    void OnPlayerRevived();
    const HeroSpotAttackConfigSo& Config() const;

    Parts parts_;
    engine::RoutineHandle spotDelayRoutine_;
    bool activated_ = false;
};

} // namespace vexium
