/*
 * Builds the Magnet prefab, whose root gets a control set to constant use and a spawn provider
 * that points at it.
 */
#include "powers/magnet/MagnetAugmentTemplate.h"

#include "engine/core/GameObject.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/magnet/MagnetAugmentControl.h"

#include <utility>

namespace vexium {

engine::Prefab MagnetAugmentTemplate(std::shared_ptr<const MagnetAugmentConfigSo> config) {
    // The captured pointer keeps the config alive between builds, and the controls built share it.
    return engine::Prefab("MagnetAugment", [config = std::move(config)](engine::GameObject& root) {
        MagnetAugmentControl& control = root.AddComponent<MagnetAugmentControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        control.SetMagnetAugmentConfig(config);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
