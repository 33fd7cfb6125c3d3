#include "powers/onhit/OnHitAugmentTemplates.h"

#include "engine/core/GameObject.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/bonebreaker/BoneBreakerAugmentControl.h"
#include "powers/firedamage/FireDamageAugmentControl.h"
#include "powers/headshot/HeadshotAugmentControl.h"
#include "powers/icerounds/IceRoundsAugmentControl.h"

#include <memory>

namespace vexium {

namespace {

// The control of an on-hit augment with its spawn provider; it works from its activation on.
template <class Control> Control& AddOnHitControl(engine::GameObject& root) {
    Control& control = root.AddComponent<Control>();
    control.SetAugmentUsageType(AugmentUsageType::Constant);
    root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    return control;
}

} // namespace

engine::Prefab IceRoundsAugmentTemplate(const engine::Resources& assets) {
    auto config = std::make_shared<const IceRoundsAugmentConfigSo>(IceRoundsAugmentConfigSo::Load(assets));
    return engine::Prefab("IceRoundsAugment", [config](engine::GameObject& root) {
        AddOnHitControl<IceRoundsAugmentControl>(root).SetIceRoundsAugmentConfig(config);
    });
}

engine::Prefab HeadshotAugmentTemplate(const engine::Resources& assets) {
    auto config = std::make_shared<const HeadshotAugmentConfigSo>(HeadshotAugmentConfigSo::Load(assets));
    return engine::Prefab("HeadshotAugment", [config](engine::GameObject& root) {
        AddOnHitControl<HeadshotAugmentControl>(root).SetHeadshotAugmentConfig(config);
    });
}

engine::Prefab FireDamageAugmentTemplate(const engine::Resources& assets) {
    auto config = std::make_shared<const FireDamageConfigSo>(FireDamageConfigSo::Load(assets));
    return engine::Prefab("FireDamageAugment", [config](engine::GameObject& root) {
        AddOnHitControl<FireDamageAugmentControl>(root).SetFireDamageConfig(config);
    });
}

engine::Prefab BoneBreakerAugmentTemplate(const engine::Resources& assets) {
    auto config = std::make_shared<const BoneBreakerConfigSo>(BoneBreakerConfigSo::Load(assets));
    return engine::Prefab("BoneBreakerAugment", [config](engine::GameObject& root) {
        AddOnHitControl<BoneBreakerAugmentControl>(root).SetBreakerConfig(config);
    });
}

} // namespace vexium
