/*
 * Builds the template whose set-up adds the control, marks it as Constant and links it to the
 * spawn provider.
 */
#include "powers/cliprelease/ClipReleaseAugmentTemplate.h"

#include "engine/core/GameObject.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/cliprelease/ClipReleaseAugmentControl.h"

#include <utility>

namespace vexium {

engine::Prefab ClipReleaseAugmentTemplate(std::shared_ptr<const ClipReleaseConfigSo> config) {
    // The callback keeps its own pointer to the config and copies it into each control, so all
    // objects made from one template share the same values.
    return engine::Prefab("ClipReleaseAugment", [config = std::move(config)](engine::GameObject& root) {
        ClipReleaseAugmentControl& control = root.AddComponent<ClipReleaseAugmentControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        control.SetClipReleaseConfig(config);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
