/*
 * Puts together the prefab for the ToxicVenom augment and the pooled splash it throws. The
 * configuration and the splash template are captured by the prefab's setup callback, which passes
 * both to the control it adds and then gives that control to the spawn provider.
 */
#include "powers/toxicvenom/ToxicVenomAugmentTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/toxicvenom/ToxicVenomAugmentControl.h"
#include "powers/toxicvenom/ToxicVenomSplash.h"

#include <utility>

namespace vexium {

namespace {

// A drop small enough to read as a splash next to an enemy.
constexpr float kSplashSize = 0.25f;

// Describes a small sprite on the "Effects" sorting layer together with the ToxicVenomSplash
// component that flies it.
PoolTemplateRef ToxicVenomSplashTemplate() {
    return std::make_shared<const PoolTemplate>(
        engine::Prefab("ToxicVenomSplash", [](engine::GameObject& root) {
            engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>("ToxicVenomSplash");
            picture.SetSize({kSplashSize, kSplashSize});
            picture.SetSortingLayerName("Effects");
            root.AddComponent<ToxicVenomSplash>();
        }));
}

} // namespace

engine::Prefab ToxicVenomAugmentTemplate(std::shared_ptr<const ToxicVenomConfigSo> config) {
    // Made once, outside the callback, so every object the callback sets up refers to the same
    // splash template.
    PoolTemplateRef splash = ToxicVenomSplashTemplate();
    return engine::Prefab("ToxicVenomAugment", [config = std::move(config),
                                                splash = std::move(splash)](engine::GameObject& root) {
        ToxicVenomAugmentControl& control = root.AddComponent<ToxicVenomAugmentControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        control.SetToxicVenomConfig(config);
        control.SetToxicVenomSplashTemplate(splash);
        // The control has to be added first, because the provider is given a reference to it.
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
