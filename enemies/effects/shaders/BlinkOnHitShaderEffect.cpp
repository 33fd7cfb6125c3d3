/*
 * Flashes the sprite parts by running a frame-by-frame routine that writes their intensity. At
 * most one blink is kept: a new hit stops the running routine first, as two would write the same
 * value against each other.
 */
#include "enemies/effects/shaders/BlinkOnHitShaderEffect.h"

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace vexium {

void BlinkOnHitShaderEffect::ActivateEffect() {
    VisualShaderEffect::ActivateEffect();
    // Stopping a blink leaves the intensity where it was, so activation has to put it back to 0.
    SetIntensity(0.0f);
}

void BlinkOnHitShaderEffect::DeactivateEffect() {
    StopBlink();
}

void BlinkOnHitShaderEffect::HandleGotProjectileDamage() {
    StopBlink();
    if (engine::Component* const runner = RoutinesBehaviour()) {
        blinkRoutine_ = runner->StartRoutine(BlinkRoutine());
    }
}

bool BlinkOnHitShaderEffect::IsBlinking() const {
    const engine::Component* const runner = RoutinesBehaviour();
    return runner != nullptr && runner->IsRoutineRunning(blinkRoutine_);
}

engine::Routine BlinkOnHitShaderEffect::BlinkRoutine() {
    float intensity = 0.0f;
    bool rising = true;
    // Up a step a frame, turning on the frame the top is reached, then down to 0 where it rests.
    do {
        // With a step of 0.15 and a top of 0.85 it goes 0.15, 0.30, 0.45, 0.60, 0.75, 0.85, then
        // 0.70 down to 0.10 and 0. The clamp makes both ends exact, which the tests below rely on.
        intensity = std::clamp(intensity + (rising ? step_ : -step_), 0.0f, targetIntensity_);
        SetIntensity(intensity);
        if (intensity >= targetIntensity_) {
            rising = false;
        }
        co_await engine::NextFrame();
    } while (intensity > 0.0f);
}

void BlinkOnHitShaderEffect::SetIntensity(float intensity) const {
    ForEachPart(
        [intensity](engine::SpriteRenderer& sprite) { sprite.SetMaterialFloat(Intensity, intensity); });
}

void BlinkOnHitShaderEffect::StopBlink() {
    if (engine::Component* const runner = RoutinesBehaviour()) {
        runner->StopRoutine(blinkRoutine_);
    }
    blinkRoutine_ = {};
}

} // namespace vexium
