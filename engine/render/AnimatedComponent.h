#pragma once

#include "engine/core/Component.h"

#include <cstddef>

namespace engine {

class AnimationSystem;

// Base of the components that change with time on their own (animators, clip players, particle
// effects, trails). While active and enabled they are on the world's AnimationSystem list, which
// advances them once per frame after the components' Update. Derived classes that override
// OnEnable/OnDisable call these versions first. Objects enabled while the world has no
// AnimationSystem are not advanced.
class AnimatedComponent : public Component {
public:
    ~AnimatedComponent() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // One frame: the game (scaled) and real (unscaled) frame time; each component picks its clock.
    virtual void Advance(float scaledDelta, float unscaledDelta) = 0;

private:
    friend class AnimationSystem;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    // The system this component is listed on. Systems outlive every component of their world
    // (the world tears its objects down first), so this never dangles.
    AnimationSystem* system_ = nullptr;
    std::size_t slot_ = kNoSlot;
};

} // namespace engine
