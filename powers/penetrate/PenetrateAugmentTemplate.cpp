/*
 * Builds the augment's object, wiring its parts so that the control can reach the bullets control
 * and the spawn provider can reach the control.
 */
#include "powers/penetrate/PenetrateAugmentTemplate.h"

#include "engine/core/GameObject.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/penetrate/PenetrateAugmentBulletsControl.h"
#include "powers/penetrate/PenetrateAugmentControl.h"

#include <utility>

namespace vexium {

engine::Prefab PenetrateAugmentTemplate(std::shared_ptr<const PenetrateAugmentConfigSo> config) {
    return engine::Prefab("PenetrateAugment", [config = std::move(config)](engine::GameObject& root) {
        PenetrateAugmentBulletsControl& bullets = root.AddComponent<PenetrateAugmentBulletsControl>();
        PenetrateAugmentControl& control = root.AddComponent<PenetrateAugmentControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        // The capture is const inside this lambda, so the config is copied rather than moved, and
        // every object built shares the same one.
        control.SetPenetrateAugmentConfig(config);
        control.SetPenetrateAugmentBulletsControl(bullets);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
