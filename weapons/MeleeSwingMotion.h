#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <utility>

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace vexium {

// The sweep of a melee attack: while the weapon's animator plays one of the attack states (their
// names start with the attack trigger prefix), this object (the animation's pivot) turns from half
// the arc counter-clockwise of the aim to half the arc clockwise over the state's length; otherwise
// it points along the aim. The swing's picture shows only during an attack.
class MeleeSwingMotion : public engine::Component {
public:
    // Template set-up.
    void SetAnimator(engine::Animator& animator) { animator_.Reset(&animator); }
    void SetArc(float degrees) { arcDegrees_ = degrees; }
    void SetAttackPrefix(std::string prefix) { attackPrefix_ = std::move(prefix); }
    void SetSwingPicture(engine::SpriteRenderer& picture) { swingPicture_.Reset(&picture); }

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::SpriteRenderer> swingPicture_;
    float arcDegrees_ = 120.0f;
    std::string attackPrefix_ = "Attack";
};

} // namespace vexium
