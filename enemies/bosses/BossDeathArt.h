#pragma once

#include "enemies/AnimatorDrivenLook.h"

#include <memory>

namespace engine {
class AnimatorStateTable;
}

namespace vexium {

// A boss's death clip and how its art looks in it: while the art's animator plays "Death" the
// picture shrinks and fades out; any other state shows it whole.
struct BossDeathArt {
    // Seconds the fading takes.
    static constexpr float DeathClipSeconds = 1.6f;
    // What is left of the picture's size at the end.
    static constexpr float EndScale = 0.35f;

    // The art's states: standing, and the death its "Death" trigger starts.
    static std::shared_ptr<const engine::AnimatorStateTable> StateTable();
    // The shrinking keeps whatever size the art had as the death began.
    static AnimatorDrivenLook::Look Look();
};

} // namespace vexium
