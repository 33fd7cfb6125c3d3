/*
 * Builds the Knuckles prefab: a root with the effect, the control and the spawn provider, and a
 * child object that carries the fist's picture and animator. The parts are wired by reference as
 * they are added, so the animator must exist before the effect is set up, and the effect before
 * the control.
 */
#include "powers/knuckles/KnucklesAugmentTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/knuckles/KnucklesAugmentControl.h"
#include "powers/knuckles/KnucklesAugmentEffectControl.h"

#include <utility>

namespace vexium {

namespace {

// The fist shows beside the hero's shoulder, clear of the hero's figure.
constexpr float kKnucklesFistSize = 0.45f;
constexpr engine::Vector3 kKnucklesFistOffset{0.6f, 0.45f, 0.0f};

} // namespace

engine::Prefab KnucklesAugmentTemplate(std::shared_ptr<const KnucklesAugmentConfigSo> config) {
    // The lambda holds its own share of the config, which keeps it alive for later builds; each
    // control built receives a copy of the pointer, not of the data.
    return engine::Prefab("KnucklesAugment", [config = std::move(config)](engine::GameObject& root) {
        engine::GameObject& fist = root.GetWorld().CreateGameObject("KnucklesFist", &root.GetTransform());
        fist.GetTransform().SetLocalPosition(kKnucklesFistOffset);
        // Inactive from the start, so no fist shows until AnimateKnuckles turns the object on.
        fist.SetActive(false);
        engine::SpriteRenderer& picture = fist.AddComponent<engine::SpriteRenderer>("KnucklesFist");
        picture.SetSize({kKnucklesFistSize, kKnucklesFistSize});
        picture.SetSortingLayerName("Effects");
        KnucklesAugmentEffectControl& effect = root.AddComponent<KnucklesAugmentEffectControl>();
        effect.SetKnucklesAnimator(fist.AddComponent<engine::Animator>());
        KnucklesAugmentControl& control = root.AddComponent<KnucklesAugmentControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        control.SetKnucklesAugmentConfig(config);
        // The effect gets its config through this link, when the control's InitializeAugment
        // passes it on.
        control.SetKnucklesAugmentEffectControl(effect);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
