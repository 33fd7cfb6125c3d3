/*
 * Builds the prefab whose set-up puts the control and its spawn provider on one object. The set-up
 * holds the shared config, so objects made from one prefab read the same levels.
 */
#include "powers/doubleweapon/DoubleWeaponAugmentTemplate.h"

#include "engine/core/GameObject.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/doubleweapon/DoubleWeaponAugmentControl.h"

#include <utility>

namespace vexium {

engine::Prefab DoubleWeaponAugmentTemplate(std::shared_ptr<const DoubleWeaponConfigSo> config) {
    return engine::Prefab("DoubleWeaponAugment", [config = std::move(config)](engine::GameObject& root) {
        DoubleWeaponAugmentControl& control = root.AddComponent<DoubleWeaponAugmentControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        control.SetDoubleWeaponConfig(config);
        // Comes last, as the provider is given the control made above.
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
