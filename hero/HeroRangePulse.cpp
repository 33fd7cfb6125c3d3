/*
 * Applies a radius as the object's local scale, so its children grow with it.
 */
#include "hero/HeroRangePulse.h"

#include "engine/core/Transform.h"

namespace vexium {

void HeroRangePulse::SetRange(float newRadius) {
    if (useDenied_) {
        return;
    }
    GetTransform().SetLocalScale({newRadius, newRadius, newRadius});
}

} // namespace vexium
