#pragma once

#include "enemies/effects/shaders/VisualShaderEffect.h"
#include "engine/core/Routine.h"

#include <string_view>

namespace vexium {

// The enemy's own look, which flashes white when a hero bullet hits it: its "Intensity" rises by
// `step` a frame to `targetIntensity`, falls back the same way and rests at 0.
class BlinkOnHitShaderEffect : public VisualShaderEffect {
public:
    static constexpr std::string_view Intensity = "Intensity";

    EffectType AttachedEffectType() const override { return EffectType::None; }
    void ActivateEffect() override;
    void DeactivateEffect() override;
    // Starts the blink again from the start.
    void HandleGotProjectileDamage() override;

    bool IsBlinking() const;

private:
    engine::Routine BlinkRoutine();
    void SetIntensity(float intensity) const;
    void StopBlink();

    float step_ = 0.15f;
    float targetIntensity_ = 0.85f;
    engine::RoutineHandle blinkRoutine_;
};

} // namespace vexium
