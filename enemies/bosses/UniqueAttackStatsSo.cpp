/*
 * Draws one attack's cooldown between its bounds; equal bounds give a fixed time.
 */
#include "enemies/bosses/UniqueAttackStatsSo.h"

#include "engine/platform/Random.h"

namespace vexium {

float UniqueAttackStatsSo::GetCooldown(engine::Random& random) const {
    return random.Range(minAttackCooldown, maxAttackCooldown);
}

} // namespace vexium
