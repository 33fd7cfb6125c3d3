#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "flow/run/RunContext.h"

#include <memory>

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

    // The run in progress, which it hands to the hump it leaves.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

private:
    PoolTemplateRef humpExplosionControlPrefab_;
    engine::Ref<engine::GameObject> humpTransformPoint_;
    engine::Ref<HumpExplosionControl> humpExplosionControlClone_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
