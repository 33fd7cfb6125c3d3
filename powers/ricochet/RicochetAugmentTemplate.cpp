/*
 * Builds the Ricochet object by adding its components and wiring them together before the
 * augment's own initialization needs them.
 */
#include "powers/ricochet/RicochetAugmentTemplate.h"

#include "engine/core/GameObject.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/ricochet/RicochetAugmentBulletsControl.h"
#include "powers/ricochet/RicochetAugmentControl.h"

#include <utility>

namespace vexium {

engine::Prefab RicochetAugmentTemplate(std::shared_ptr<const RicochetAugmentConfigSo> config) {
    return engine::Prefab("RicochetAugment", [config = std::move(config)](engine::GameObject& root) {
        RicochetAugmentBulletsControl& bullets = root.AddComponent<RicochetAugmentBulletsControl>();
        RicochetAugmentControl& control = root.AddComponent<RicochetAugmentControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        // The lambda keeps its own shared pointer and copies it here, so it can run repeatedly,
        // with the resulting controls sharing one config.
        control.SetRicochetAugmentConfig(config);
        control.SetRicochetAugmentBulletsControl(bullets);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
