#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace vexium {

// A configured press animation of an interface element.
class AnimationPreset : public engine::Component {
public:
    // Plays the animation; `completeMainPartCallback` runs at its turning point and
    // `completeCallback` at its end (either may be empty). `reset` first puts the element back as it
    // was placed.
    virtual void Animate(std::function<void()> completeCallback,
                         std::function<void()> completeMainPartCallback, bool reset) = 0;
};

} // namespace vexium
