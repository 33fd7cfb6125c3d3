/*
 * Builds the prefabs of five augments. Each prefab's builder captures its tuning through a shared
 * pointer, so a data file is read when the template is made and not when an object is filled. The
 * builder adds the control and its spawn provider through one helper, then hands the control its
 * tuning. BrainDerailleur goes one step further and gives its control a second template, for the
 * signal line.
 */
#include "powers/onhit/OnHitAugmentTemplates.h"

#include "core/pooling/PoolTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/bonebreaker/BoneBreakerAugmentControl.h"
#include "powers/brainderailleur/BrainDerailleurAugmentControl.h"
#include "powers/brainderailleur/BrainDerailleurSignalAnimation.h"
#include "powers/firedamage/FireDamageAugmentControl.h"
#include "powers/headshot/HeadshotAugmentControl.h"
#include "powers/icerounds/IceRoundsAugmentControl.h"

#include <memory>
#include <utility>

namespace vexium {

namespace {

// The control of an on-hit augment with its spawn provider; it works from its activation on.
template <class Control> Control& AddOnHitControl(engine::GameObject& root) {
    // The control is added first because the spawn provider needs a reference to it. Returning it
    // lets each builder set the tuning through the setter of that control's own type.
    Control& control = root.AddComponent<Control>();
    control.SetAugmentUsageType(AugmentUsageType::Constant);
    root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    return control;
}

// A signal is a thin line of unit length from its object's origin along its down axis: placed on
// the struck enemy, turned away from the target and scaled by the distance, it reaches the target.
constexpr float kBrainDerailleurSignalWidth = 0.25f;
constexpr int kBrainDerailleurSignalSortingOrder = 3;

PoolTemplateRef BrainDerailleurSignalTemplate() {
    return std::make_shared<const PoolTemplate>(
        engine::Prefab("BrainDerailleurSignal", [](engine::GameObject& root) {
            engine::GameObject& line = root.GetWorld().CreateGameObject("Line", &root.GetTransform());
            // The picture sits on a child so that the root's origin stays at one end of the line.
            // A height of 1 centred at y = -0.5 spans 0 to -1, and scaling the root by 3 in y
            // stretches that to 0 to -3.
            line.GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
            engine::SpriteRenderer& picture =
                line.AddComponent<engine::SpriteRenderer>("BrainDerailleurSignal");
            picture.SetSize(engine::Vector2{kBrainDerailleurSignalWidth, 1.0f});
            picture.SetSortingOrder(kBrainDerailleurSignalSortingOrder);
            root.AddComponent<BrainDerailleurSignalAnimation>().SetSignalAnimator(
                root.AddComponent<engine::Animator>());
        }));
}

} // namespace

engine::Prefab IceRoundsAugmentTemplate(const engine::Resources& assets) {
    // The builder's captured copy of this pointer keeps the tuning alive after the function
    // returns, and the objects built from the prefab share the one const config.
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

// Reads the file and leaves the building to the overload below, which also accepts a config made
// in code.
engine::Prefab BrainDerailleurAugmentTemplate(const engine::Resources& assets) {
    return BrainDerailleurAugmentTemplate(
        std::make_shared<const BrainDerailleurConfigSo>(BrainDerailleurConfigSo::Load(assets)));
}

engine::Prefab BrainDerailleurAugmentTemplate(std::shared_ptr<const BrainDerailleurConfigSo> config) {
    // The signal template is made once, when this function runs, and shared by the controls the
    // builder sets up, rather than made anew for each object.
    return engine::Prefab(
        "BrainDerailleurAugment",
        [config = std::move(config), signal = BrainDerailleurSignalTemplate()](engine::GameObject& root) {
            BrainDerailleurAugmentControl& control = AddOnHitControl<BrainDerailleurAugmentControl>(root);
            control.SetBrainDerailleurConfig(config);
            control.SetSignalAnimationTemplate(signal);
        });
}

} // namespace vexium
