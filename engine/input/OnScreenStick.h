#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// A stick drawn under the finger: while the touch screen is pressed, the finger's offset from where
// it went down, over the movement range and held within the unit circle, drives the gamepad's left
// stick, as a real stick would; when the finger lifts the stick returns to the centre. Only while
// the component is active and enabled.
class OnScreenStick : public Component {
public:
    // Screen pixels of finger travel for a full deflection.
    float MovementRange() const { return movementRange_; }
    void SetMovementRange(float pixels) { movementRange_ = pixels > 0.0f ? pixels : 1.0f; }

    bool Held() const { return held_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Centre();

    float movementRange_ = 60.0f;
    bool held_ = false;
    Vector2 origin_;
};

} // namespace engine
