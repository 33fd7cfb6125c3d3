/*
 * Builds the augment's prefab, whose set-up function adds the control, gives it the shared config
 * and hands it to a spawn provider. The function holds its own share of the config, so the data
 * lives on after the caller lets go of its pointer.
 */
#include "powers/deathbullets/DeathBulletsAugmentTemplate.h"

#include "engine/core/GameObject.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/deathbullets/DeathBulletsAugmentControl.h"

#include <utility>

namespace vexium {

engine::Prefab DeathBulletsAugmentTemplate(std::shared_ptr<const DeathBulletsConfigSo> config) {
    return engine::Prefab("DeathBulletsAugment", [config = std::move(config)](engine::GameObject& root) {
        DeathBulletsAugmentControl& control = root.AddComponent<DeathBulletsAugmentControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        control.SetDeathBulletsConfig(config);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
