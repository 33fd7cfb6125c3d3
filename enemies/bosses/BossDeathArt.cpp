#include "enemies/bosses/BossDeathArt.h"

#include "enemies/bosses/BossDeathAnimationHandler.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorStateTable.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace vexium {

namespace {

constexpr const char* kStanding = "Standing";
constexpr const char* kDeath = "Death";

} // namespace

std::shared_ptr<const engine::AnimatorStateTable> BossDeathArt::StateTable() {
    static const std::shared_ptr<const engine::AnimatorStateTable> table = [] {
        auto built = std::make_shared<engine::AnimatorStateTable>();
        built->AddState(kStanding, 1.0f, true)
            .AddState(kDeath, DeathClipSeconds)
            .OnTrigger({}, kDeath, kDeath);
        return built;
    }();
    return table;
}

void BossDeathArt::SetParts(engine::Animator& animator, engine::SpriteRenderer& picture) {
    animator_.Reset(&animator);
    picture_.Reset(&picture);
}

void BossDeathArt::Awake() {
    if (engine::Animator* const animator = animator_.Get()) {
        progressed_ = animator->Progressed().Connect(
            [this](int stateHash, float normalizedTime) { OnProgressed(stateHash, normalizedTime); });
    }
}

void BossDeathArt::OnProgressed(int stateHash, float normalizedTime) {
    engine::SpriteRenderer* const picture = picture_.Get();
    if (picture == nullptr) {
        return;
    }
    engine::Color color = picture->GetColor();
    if (stateHash != BossDeathAnimationHandler::Death) {
        if (fading_) {
            fading_ = false;
            color.a = 1.0f;
            picture->SetColor(color);
        }
        return;
    }
    if (!fading_) {
        fading_ = true;
        startScale_ = GetTransform().LocalScale();
    }
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    const float shrink = 1.0f - (1.0f - EndScale) * t;
    GetTransform().SetLocalScale(
        engine::Vector3{startScale_.x * shrink, startScale_.y * shrink, startScale_.z});
    color.a = 1.0f - t;
    picture->SetColor(color);
}

} // namespace vexium
