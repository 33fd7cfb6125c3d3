#include "enemies/PuddleArt.h"

#include "enemies/shared/Puddle.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorStateTable.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace vexium {

namespace {

constexpr const char* kAppearing = "Appearing";
constexpr const char* kIdle = "Idle";
constexpr const char* kDying = "Dying";

} // namespace

std::shared_ptr<const engine::AnimatorStateTable> PuddleArt::StateTable() {
    static const std::shared_ptr<const engine::AnimatorStateTable> table = [] {
        auto built = std::make_shared<engine::AnimatorStateTable>();
        built->AddState(kAppearing, AppearClipSeconds)
            .AddState(kIdle, 1.0f, true)
            .AddState(kDying, DyingClipSeconds)
            .OnBool(kAppearing, Puddle::IsIdle, true, kIdle)
            .OnBool(kAppearing, Puddle::IsDying, true, kDying)
            .OnBool(kIdle, Puddle::IsDying, true, kDying);
        return built;
    }();
    return table;
}

void PuddleArt::SetParts(engine::Animator& animator, engine::SpriteRenderer& picture) {
    animator_.Reset(&animator);
    picture_.Reset(&picture);
}

void PuddleArt::Awake() {
    if (engine::Animator* const animator = animator_.Get()) {
        progressed_ = animator->Progressed().Connect(
            [this](int stateHash, float normalizedTime) { OnProgressed(stateHash, normalizedTime); });
    }
}

void PuddleArt::OnProgressed(int stateHash, float normalizedTime) {
    engine::SpriteRenderer* const picture = picture_.Get();
    if (picture == nullptr) {
        return;
    }
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    float scale = 1.0f;
    float alpha = 1.0f;
    if (stateHash == engine::Animator::StringToHash(kAppearing)) {
        scale = StartScale + (1.0f - StartScale) * t;
        alpha = t;
    } else if (stateHash == engine::Animator::StringToHash(kDying)) {
        alpha = 1.0f - t;
    }
    GetTransform().SetLocalScale(engine::Vector3{scale, scale, 1.0f});
    engine::Color color = picture->GetColor();
    color.a = alpha;
    picture->SetColor(color);
}

} // namespace vexium
