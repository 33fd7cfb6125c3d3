#include "enemies/AnimatorDrivenLook.h"

#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <utility>

namespace vexium {

void AnimatorDrivenLook::SetParts(engine::Animator& animator, engine::SpriteRenderer& picture, Look look) {
    animator_.Reset(&animator);
    picture_.Reset(&picture);
    look_ = std::move(look);
}

void AnimatorDrivenLook::Awake() {
    if (engine::Animator* const animator = animator_.Get()) {
        progressed_ = animator->Progressed().Connect(
            [this](int stateHash, float normalizedTime) { OnProgressed(stateHash, normalizedTime); });
    }
}

const AnimatorDrivenLook::StateLook* AnimatorDrivenLook::Find(int stateHash) const {
    for (const StateLook& state : look_.states) {
        if (engine::Animator::StringToHash(state.state) == stateHash) {
            return &state;
        }
    }
    return nullptr;
}

void AnimatorDrivenLook::OnProgressed(int stateHash, float normalizedTime) {
    engine::SpriteRenderer* const picture = picture_.Get();
    if (picture == nullptr) {
        return;
    }
    engine::Color color = picture->GetColor();
    const StateLook* const state = Find(stateHash);
    if (state == nullptr) {
        if (drawnState_ != 0) {
            drawnState_ = 0;
            color.a = 1.0f;
            picture->SetColor(color);
        }
        return;
    }
    if (drawnState_ != stateHash) {
        drawnState_ = stateHash;
        base_ =
            look_.scaleBase == ScaleBase::StateStart ? GetTransform().LocalScale() : engine::Vector3::One();
    }
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    const float scale = state->scaleFrom + (state->scaleTo - state->scaleFrom) * t;
    GetTransform().SetLocalScale(engine::Vector3{base_.x * scale, base_.y * scale, base_.z});
    color.a = state->alphaFrom + (state->alphaTo - state->alphaFrom) * t;
    picture->SetColor(color);
}

} // namespace vexium
