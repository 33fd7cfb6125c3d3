#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/math/Vector.h"

#include <memory>

namespace engine {
class Animator;
class AnimatorStateTable;
class SpriteRenderer;
} // namespace engine

namespace vexium {

// The drawn stand-in for a boss's death clip, on its art: while the art's animator plays "Death"
// the picture shrinks and fades out; any other state shows it whole.
class BossDeathArt : public engine::Component {
public:
    // Seconds the fading takes.
    static constexpr float DeathClipSeconds = 1.6f;
    // What is left of the picture's size at the end.
    static constexpr float EndScale = 0.35f;

    // The art's states: standing, and the death its "Death" trigger starts.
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
    engine::Vector3 startScale_ = engine::Vector3::One();
    bool fading_ = false;
};

} // namespace vexium
