#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include <memory>

namespace engine {
class Animator;
class AnimatorStateTable;
class SpriteRenderer;
} // namespace engine

namespace vexium {

// The drawn stand-in for a puddle's clips, on its art: the picture spreads and fades in while the
// puddle appears, lies whole while it idles and fades away while it dies.
class PuddleArt : public engine::Component {
public:
    // Seconds of the appearing and the dying clip.
    static constexpr float AppearClipSeconds = 0.5f;
    static constexpr float DyingClipSeconds = 0.5f;
    // The picture's size when it starts to spread.
    static constexpr float StartScale = 0.5f;

    // Appearing, then idling on the puddle's "isIdle", dying on its "isDying".
    static std::shared_ptr<const engine::AnimatorStateTable> StateTable();

    // Template set-up: the art's animator and picture (on the same object).
    void SetParts(engine::Animator& animator, engine::SpriteRenderer& picture);

protected:
    void Awake() override;

private:
    void OnProgressed(int stateHash, float normalizedTime);

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::SpriteRenderer> picture_;
    engine::Connection progressed_;
};

} // namespace vexium
