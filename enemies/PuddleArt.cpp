/*
 * Builds the puddle's animation states and the look for each, joined by the state names they
 * share.
 */
#include "enemies/PuddleArt.h"

#include "enemies/shared/Puddle.h"
#include "engine/render/AnimatorStateTable.h"

namespace vexium {

namespace {

constexpr const char* kAppearing = "Appearing";
constexpr const char* kIdle = "Idle";
constexpr const char* kDying = "Dying";

} // namespace

std::shared_ptr<const engine::AnimatorStateTable> PuddleArt::StateTable() {
    // Built on the first call, then shared by all callers.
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

AnimatorDrivenLook::Look PuddleArt::Look() {
    // Scale from and to, then opacity from and to: Appearing grows from 0.5 to 1 while opacity
    // rises from 0 to 1.
    return {{
                {kAppearing, StartScale, 1.0f, 0.0f, 1.0f},
                {kIdle, 1.0f, 1.0f, 1.0f, 1.0f},
                {kDying, 1.0f, 1.0f, 1.0f, 0.0f},
            },
            AnimatorDrivenLook::ScaleBase::Unit};
}

} // namespace vexium
