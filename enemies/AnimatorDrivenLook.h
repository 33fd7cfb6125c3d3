#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/math/Vector.h"

#include <string_view>
#include <vector>

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace vexium {

// The drawn stand-in for an art's clips: while its animator plays a state the look names, the
// picture's size and opacity move from the state's start values to its end values over the clip.
// A state it does not name leaves the size as it is and shows the picture whole again.
class AnimatorDrivenLook : public engine::Component {
public:
    // One state's look over its clip; the scale multiplies the look's base size.
    struct StateLook {
        std::string_view state;
        float scaleFrom = 1.0f;
        float scaleTo = 1.0f;
        float alphaFrom = 1.0f;
        float alphaTo = 1.0f;
    };
    // What the scale of a state is taken from.
    enum class ScaleBase {
        // A unit size: the look sets the art's size outright.
        Unit,
        // The art's size as the state begins, so what else sized it is kept.
        StateStart,
    };
    struct Look {
        std::vector<StateLook> states;
        ScaleBase scaleBase = ScaleBase::Unit;
    };

    // Template set-up: the art's animator and picture (on the same object) and its look.
    void SetParts(engine::Animator& animator, engine::SpriteRenderer& picture, Look look);

protected:
    void Awake() override;

private:
    void OnProgressed(int stateHash, float normalizedTime);
    const StateLook* Find(int stateHash) const;

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::SpriteRenderer> picture_;
    Look look_;
    engine::Connection progressed_;
    // The named state last drawn, 0 for none, and the size it started from.
    int drawnState_ = 0;
    engine::Vector3 base_ = engine::Vector3::One();
};

} // namespace vexium
