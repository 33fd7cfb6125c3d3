#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace vexium {

class HumpExplosionControl;
struct BobbyAttackConfigSo;

// Leaves the hump explosion where Bobby's body was when it died.
class BobbyDeathHandler : public engine::Component {
public:
    // Template set-up.
    void SetParts(PoolTemplateRef humpExplosionControlPrefab, engine::GameObject& humpTransformPoint);

    // Places a hump at the hump point and arms it with the death delay, radius and damage.
    void ApplyDeathUniqueAttack(const BobbyAttackConfigSo& attackConfig);
    // The last hump placed.
    HumpExplosionControl* HumpExplosionControlClone() const { return humpExplosionControlClone_.Get(); }

private:
    PoolTemplateRef humpExplosionControlPrefab_;
    engine::Ref<engine::GameObject> humpTransformPoint_;
    engine::Ref<HumpExplosionControl> humpExplosionControlClone_;
};

} // namespace vexium
