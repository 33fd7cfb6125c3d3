/*
 * Builds the pool template of a blast picture. The root carries the effect component and a child
 * carries the sprite and animator, so the effect can show and hide the picture without switching
 * off the root that runs its routine.
 */
#include "powers/effects/AugmentBlastVisualTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/effects/AugmentAnimatedPresetEffect.h"

#include <memory>

namespace vexium {

namespace {

// Above the enemies and the ground, below the hero.
constexpr const char* kBlastSortingLayer = "Effects";

} // namespace

PoolTemplateRef AugmentBlastVisualTemplate(const std::string& name, float diameter, float seconds) {
    return std::make_shared<const PoolTemplate>(
        engine::Prefab(name, [name, diameter, seconds](engine::GameObject& root) {
            engine::GameObject& animated =
                root.GetWorld().CreateGameObject(name + "Picture", &root.GetTransform());
            // The same hidden state that ResetEffect leaves, so nothing is seen before
            // AnimateEffect.
            animated.SetActive(false);
            engine::SpriteRenderer& picture = animated.AddComponent<engine::SpriteRenderer>(name);
            // Both sides are the full diameter: a blast of radius 0.5 needs 1.0 here.
            picture.SetSize({diameter, diameter});
            picture.SetSortingLayerName(kBlastSortingLayer);
            AugmentAnimatedPresetEffect& effect = root.AddComponent<AugmentAnimatedPresetEffect>();
            effect.SetEffectAnimator(animated.AddComponent<engine::Animator>());
            // Replaces the effect's default of one second.
            effect.SetAnimationTime(seconds);
        }));
}

} // namespace vexium
