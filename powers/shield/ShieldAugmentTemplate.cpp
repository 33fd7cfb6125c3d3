/*
 * Builds the prefab that joins the shield control, its spawn provider and a child object for the
 * bubble. The control receives the bubble by reference and from then on drives its scale.
 */
#include "powers/shield/ShieldAugmentTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/shield/ShieldAugmentControl.h"

#include <utility>

namespace vexium {

namespace {

// A see-through ring just wider than the hero's figure.
constexpr float kShieldBubbleDiameter = 1.5f;

} // namespace

engine::Prefab ShieldAugmentTemplate(std::shared_ptr<const ShieldAugmentConfigSo> config) {
    return engine::Prefab("ShieldAugment", [config = std::move(config)](engine::GameObject& root) {
        // As a child of the root, the bubble moves along with it.
        engine::GameObject& bubble = root.GetWorld().CreateGameObject("ShieldBubble", &root.GetTransform());
        // Scale 0 hides the bubble until the first shield. The size set below is what shows at
        // scale 1, a diameter of 1.5.
        bubble.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        engine::SpriteRenderer& picture = bubble.AddComponent<engine::SpriteRenderer>("ShieldBubble");
        picture.SetSize({kShieldBubbleDiameter, kShieldBubbleDiameter});
        picture.SetSortingLayerName("Effects");
        ShieldAugmentControl& control = root.AddComponent<ShieldAugmentControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        // The config pointer is copied, not moved, because this builder may run for several
        // instances that share one config.
        control.SetShieldAugmentConfig(config);
        control.SetShieldVisual(bubble);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
