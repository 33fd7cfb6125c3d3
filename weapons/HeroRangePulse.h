#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace vexium {

// The ring around the hero that shows the weapon's range. When the range changes the ring pulses to
// its new size: it grows (or shrinks) over the pulse time from the pulse colour back to its own while
// its glow comes up, then the glow fades out over the same time. Both phases run in game time.
class HeroRangePulse : public engine::Component {
public:
    // Template set-up: a ring that ignores range changes.
    void SetUseDenied(bool denied) { useDenied_ = denied; }
    void SetRenderers(engine::SpriteRenderer* ring, engine::SpriteRenderer* glow) {
        spriteRenderer_ = ring;
        glowRenderer_ = glow;
    }
    void SetPulse(float duration, engine::Color color) {
        pulseDuration_ = duration;
        pulseColor_ = color;
    }

    // A pulse from the ring's size now to the new radius (its scale on every axis), replacing a pulse
    // under way; nothing while the ring ignores range changes, or when the change is below 0.01.
    void SetRange(float newRadius);

    bool IsPulsing() const { return IsRoutineRunning(pulseRoutine_); }

protected:
    void Start() override;

private:
    engine::Routine Pulse(float targetScale);
    void SetScale(float scale);
    void SetGlowAlpha(float alpha);

    float pulseDuration_ = 1.0f;
    engine::Color pulseColor_ = engine::Color::White();
    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    engine::Ref<engine::SpriteRenderer> glowRenderer_;
    bool useDenied_ = false;
    engine::Color originalColor_ = engine::Color::White();
    engine::Vector3 initialScale_{1.0f, 1.0f, 1.0f};
    engine::RoutineHandle pulseRoutine_;
};

} // namespace vexium
