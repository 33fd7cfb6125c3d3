#include "powers/waiver/WaiverAugmentTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/waiver/WaiverAugmentControl.h"
#include "powers/waiver/WaiverEffectController.h"

#include <utility>

namespace vexium {

namespace {

// The floor sorts at -30 and the range ring at -5 on the default layer.
constexpr int kCircleOrder = -4;

} // namespace

engine::Prefab WaiverAugmentTemplate(std::shared_ptr<const WaiverAugmentConfigSo> config) {
    return engine::Prefab("WaiverAugment", [config = std::move(config)](engine::GameObject& root) {
        engine::GameObject& circles = root.GetWorld().CreateGameObject("WaiverCircle", &root.GetTransform());
        circles.SetActive(false);
        engine::SpriteRenderer& picture = circles.AddComponent<engine::SpriteRenderer>("WaiverCircle");
        const float diameter = 2.0f * config->WaiverRadius();
        picture.SetSize({diameter, diameter});
        // Over the floor and the hero's range ring, under the pickups' and enemies' figures.
        picture.SetSortingOrder(kCircleOrder);
        WaiverEffectController& effect = root.AddComponent<WaiverEffectController>();
        effect.SetWaiverAnimator(circles.AddComponent<engine::Animator>());
        WaiverAugmentControl& control = root.AddComponent<WaiverAugmentControl>();
        // Its use runs for the whole of its circles; in parallel it keeps the single-use slot free.
        control.SetAugmentUsageType(AugmentUsageType::ParallelUse);
        control.SetWaiverAugmentConfig(config);
        control.SetWaiverEffectController(effect);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
