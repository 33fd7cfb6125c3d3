#pragma once

#include "enemies/AnimatorDrivenLook.h"

#include <memory>

namespace engine {
class AnimatorStateTable;
}

namespace vexium {

// A puddle's clips and how its art looks in them: the picture spreads and fades in while the
// puddle appears, lies whole while it idles and fades away while it dies.
struct PuddleArt {
    // Seconds of the appearing and the dying clip.
    static constexpr float AppearClipSeconds = 0.5f;
    static constexpr float DyingClipSeconds = 0.5f;
    // The picture's size when it starts to spread.
    static constexpr float StartScale = 0.5f;

    // Appearing, then idling on the puddle's "isIdle", dying on its "isDying".
    static std::shared_ptr<const engine::AnimatorStateTable> StateTable();
    static AnimatorDrivenLook::Look Look();
};

} // namespace vexium
