/*
 * Describes how the Supremacy object and its bolt are built. Nothing is created until a prefab's
 * build function runs on a root object. That function adds the strikes component first, then the
 * control that refers to it, and last the spawn provider that refers to the control.
 */
#include "powers/supremacy/SupremacyFatalityTemplate.h"

#include "core/pooling/PoolTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/supremacy/SupremacyFatalityControl.h"
#include "powers/supremacy/SupremacyFatalityEffectsControl.h"
#include "powers/supremacy/SupremacyLightningAnimation.h"

#include <utility>

namespace vexium {

namespace {

// A bolt standing on the enemy, over the enemies and under the interface.
constexpr float kSupremacyBoltWidth = 0.6f;
constexpr float kSupremacyBoltHeight = 1.8f;
constexpr int kSupremacyBoltSortingOrder = 3;

PoolTemplateRef SupremacyLightningTemplate() {
    return std::make_shared<const PoolTemplate>(
        engine::Prefab("SupremacyLightning", [](engine::GameObject& root) {
            engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>("SupremacyLightning");
            picture.SetSize(engine::Vector2{kSupremacyBoltWidth, kSupremacyBoltHeight});
            picture.SetSortingOrder(kSupremacyBoltSortingOrder);
            // The animator sits on the same object as the bolt component, which restarts it for
            // each strike.
            root.AddComponent<SupremacyLightningAnimation>().SetLightningAnimator(
                root.AddComponent<engine::Animator>());
        }));
}

} // namespace

engine::Prefab SupremacyFatalityTemplate(std::shared_ptr<const SupremacyFatalityConfigSo> config) {
    // The build function shares ownership of the config, so the tuning lives as long as the prefab
    // does.
    return engine::Prefab("SupremacyFatality", [config = std::move(config)](engine::GameObject& root) {
        SupremacyFatalityEffectsControl& effects = root.AddComponent<SupremacyFatalityEffectsControl>();
        // Runs inside the build function, so each object built gets a bolt template of its own.
        effects.SetLightningAnimationTemplate(SupremacyLightningTemplate());
        SupremacyFatalityControl& control = root.AddComponent<SupremacyFatalityControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        // Only the control receives the config here; the strikes component keeps its default
        // tuning until its Initialize is called with one.
        control.SetSupremacyFatalityConfig(config);
        control.SetSupremacyFatalityEffectsControl(effects);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
