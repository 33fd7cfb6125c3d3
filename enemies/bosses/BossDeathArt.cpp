/*
 * Supplies the two-state animator table of a boss's art and the look that shrinks and fades it.
 */
#include "enemies/bosses/BossDeathArt.h"

#include "engine/render/AnimatorStateTable.h"

namespace vexium {

namespace {

constexpr const char* kStanding = "Standing";
constexpr const char* kDeath = "Death";

} // namespace

std::shared_ptr<const engine::AnimatorStateTable> BossDeathArt::StateTable() {
    // Built on the first call; later calls share the same table.
    static const std::shared_ptr<const engine::AnimatorStateTable> table = [] {
        auto built = std::make_shared<engine::AnimatorStateTable>();
        built->AddState(kStanding, 1.0f, true)
            .AddState(kDeath, DeathClipSeconds)
            .OnTrigger({}, kDeath, kDeath);
        return built;
    }();
    return table;
}

AnimatorDrivenLook::Look BossDeathArt::Look() {
    // Relative to the starting size: art at scale 2 ends at 0.7.
    return {{{kDeath, 1.0f, EndScale, 1.0f, 0.0f}}, AnimatorDrivenLook::ScaleBase::StateStart};
}

} // namespace vexium
