#pragma once

#include "core/pooling/PoolTemplate.h"
#include "enemies/kinds/BobbyAttackConfigSo.h"
#include "engine/math/Vector.h"

#include <memory>

namespace vexium {

// Bobby as its kind's data file describes it: its explosions and the parts of its template.
struct BobbyKindSettings {
    std::shared_ptr<const BobbyAttackConfigSo> attackConfig = std::make_shared<const BobbyAttackConfigSo>();
    // Where on Bobby's body the hump is left, from its centre.
    engine::Vector2 humpPoint;
    // Seconds a blast is shown.
    float explosionShowSeconds = 0.4f;
    // The pooled blast and hump that every Bobby of the kind shares (BobbyExplosionTemplates).
    PoolTemplateRef explosionVisualTemplate;
    PoolTemplateRef humpTemplate;
};

} // namespace vexium
