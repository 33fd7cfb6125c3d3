/*
 * Builds the prefabs of the two exploding augments from one shared function template. The pooled
 * picture is made once per prefab, and the set-up then adds the effects component, the control and
 * the spawn provider, linking each to what came before it.
 */
#include "powers/explosions/ExplosionAugmentTemplates.h"

#include "engine/core/GameObject.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/effects/AugmentBlastVisualTemplate.h"
#include "powers/explosions/ExplodingEnemiesAugmentControl.h"
#include "powers/explosions/ExplodingRoundsAugmentControl.h"
#include "powers/explosions/ExplosionEffectsControl.h"

#include <string>
#include <utility>

namespace vexium {

namespace {

// Long enough to be seen, short enough not to hide the next blast.
constexpr float kExplosionShowSeconds = 0.35f;

// Control must offer the setters of ExplosionAugmentControl; the type chosen decides which event
// triggers the blast.
template <class Control>
engine::Prefab ExplosionAugmentTemplate(const std::string& name,
                                        std::shared_ptr<const ExplosionConfigSo> config) {
    // Reads the radius before the config is moved into the set-up below, so the config must not be
    // null. Radius 1.0 gives a picture 2.0 wide. Objects made from the prefab share this one
    // template.
    PoolTemplateRef visual =
        AugmentBlastVisualTemplate(name + "Blast", 2.0f * config->ExplosionRadius(), kExplosionShowSeconds);
    return engine::Prefab(name,
                          [config = std::move(config), visual = std::move(visual)](engine::GameObject& root) {
                              // Only the picture is set on the effects here; the config reaches
                              // them through the control's InitializeAugment.
                              ExplosionEffectsControl& effects = root.AddComponent<ExplosionEffectsControl>();
                              effects.SetAnimatedEffectBaseTemplate(visual);
                              Control& control = root.AddComponent<Control>();
                              control.SetAugmentUsageType(AugmentUsageType::Constant);
                              control.SetExplosionConfig(config);
                              control.SetExplosionEffectsControl(effects);
                              root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
                          });
}

} // namespace

// Fires on projectile hits.
engine::Prefab ExplodingRoundsAugmentTemplate(std::shared_ptr<const ExplosionConfigSo> config) {
    return ExplosionAugmentTemplate<ExplodingRoundsAugmentControl>("ExplodingRoundsAugment",
                                                                   std::move(config));
}

// Fires on ordinary enemy deaths.
engine::Prefab ExplodingEnemiesAugmentTemplate(std::shared_ptr<const ExplosionConfigSo> config) {
    return ExplosionAugmentTemplate<ExplodingEnemiesAugmentControl>("ExplodingEnemiesAugment",
                                                                    std::move(config));
}

} // namespace vexium
