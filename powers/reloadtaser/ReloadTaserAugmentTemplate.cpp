/*
 * Builds the prefab of the augment object and, nested in it, the pool template of its signal. The
 * control gets its config and signal template while the object is being built, before the spawn
 * provider is handed the control.
 */
#include "powers/reloadtaser/ReloadTaserAugmentTemplate.h"

#include "core/pooling/PoolTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/reloadtaser/ReloadTaserAugmentControl.h"
#include "powers/reloadtaser/ReloadTaserSignalAnimation.h"

#include <utility>

namespace vexium {

namespace {

// A thin bolt one world unit long hanging below the signal's root, so the root's scale stretches it
// from the hero to the enemy.
constexpr float kTaserSignalWidth = 0.06f;

PoolTemplateRef ReloadTaserSignalTemplate() {
    return std::make_shared<const PoolTemplate>(
        engine::Prefab("ReloadTaserSignal", [](engine::GameObject& root) {
            engine::GameObject& bolt =
                root.GetWorld().CreateGameObject("ReloadTaserSignal", &root.GetTransform());
            // Half a unit down puts the top of the one-unit bolt at the root and its end at -1.
            // SpawnSignal's scale of 5 then makes it reach 5 units, and widens it from 0.06 to
            // 0.3.
            bolt.GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
            engine::SpriteRenderer& picture = bolt.AddComponent<engine::SpriteRenderer>("ReloadTaserSignal");
            picture.SetSize({kTaserSignalWidth, 1.0f});
            picture.SetSortingLayerName("Effects");
            root.AddComponent<ReloadTaserSignalAnimation>().SetSignalAnimator(
                root.AddComponent<engine::Animator>());
        }));
}

} // namespace

engine::Prefab ReloadTaserAugmentTemplate(std::shared_ptr<const ReloadTaserAugmentConfigSo> config) {
    // The builder shares ownership of the config, so objects built later still find it alive.
    return engine::Prefab("ReloadTaserAugment", [config = std::move(config)](engine::GameObject& root) {
        ReloadTaserAugmentControl& control = root.AddComponent<ReloadTaserAugmentControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        control.SetReloadTaserConfig(config);
        // A new template is made per build, so a control that destroys its pool in OnDisable does
        // not name another control's template.
        control.SetSignalTemplate(ReloadTaserSignalTemplate());
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
