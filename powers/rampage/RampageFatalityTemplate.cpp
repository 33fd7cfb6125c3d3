/*
 * Builds the rampage's object: a hidden aura as a child, then the look, the explosions and the
 * control that drives both. The pooled flash template is made once, outside the builder, and
 * shared by every object built. The config must not be null, since its explosion range is read
 * straight away.
 */
#include "powers/rampage/RampageFatalityTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/effects/AugmentBlastVisualTemplate.h"
#include "powers/rampage/RampageFatalityAnimatorControl.h"
#include "powers/rampage/RampageFatalityControl.h"
#include "powers/rampage/RampageFatalityEffectsControl.h"

#include <utility>

namespace vexium {

namespace {

// The aura rings the grown hero without covering it; a flash is seen for a moment only.
constexpr float kRampageAuraDiameter = 1.9f;
constexpr float kRampageFlashSeconds = 0.3f;

} // namespace

engine::Prefab RampageFatalityTemplate(std::shared_ptr<const RampageFatalityConfigSo> config) {
    // The range is a radius, so it is doubled to make the flash as wide as the blast: the default
    // 1.0 gives 2.0. This has to come before the config is moved into the lambda below.
    PoolTemplateRef flash = AugmentBlastVisualTemplate(
        "RampageExplosion", 2.0f * config->EnemyExplosionRange(), kRampageFlashSeconds);
    return engine::Prefab(
        "RampageFatality", [config = std::move(config), flash = std::move(flash)](engine::GameObject& root) {
            engine::GameObject& aura = root.GetWorld().CreateGameObject("RampageAura", &root.GetTransform());
            // The aura starts hidden, and the look switches it on when a rampage begins.
            aura.SetActive(false);
            engine::SpriteRenderer& picture = aura.AddComponent<engine::SpriteRenderer>("RampageAura");
            picture.SetSize({kRampageAuraDiameter, kRampageAuraDiameter});
            picture.SetSortingLayerName("Ground");
            RampageFatalityAnimatorControl& look = root.AddComponent<RampageFatalityAnimatorControl>();
            look.SetRampageEffect(aura, aura.AddComponent<engine::Animator>());
            RampageFatalityEffectsControl& effects = root.AddComponent<RampageFatalityEffectsControl>();
            effects.SetAnimatedEffectBaseTemplate(flash);
            RampageFatalityControl& control = root.AddComponent<RampageFatalityControl>();
            control.SetAugmentUsageType(AugmentUsageType::Constant);
            // Only the control is given the config here; its InitializeAugment passes it on to the
            // look and the explosions.
            control.SetRampageFatalityConfig(config);
            control.SetRampageFatalityAnimatorControl(look);
            control.SetRampageFatalityEffectsControl(effects);
            root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
        });
}

} // namespace vexium
