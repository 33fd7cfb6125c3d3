/*
 * Describes the impact object as a prefab whose builder adds a sized, sorted sprite, an animator
 * and the HitImpact component to the root.
 */
#include "hud/HitImpactTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/HitImpact.h"

namespace vexium {

namespace {

constexpr float kImpactSize = 0.6f;
// Over the enemies.
constexpr int kImpactOrder = 8;

} // namespace

engine::Prefab HitImpactTemplate() {
    return engine::Prefab("HitImpact", [](engine::GameObject& root) {
        engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>("HitImpact");
        picture.SetSize({kImpactSize, kImpactSize});
        picture.SetSortingOrder(kImpactOrder);
        engine::Animator& animator = root.AddComponent<engine::Animator>();
        // The animator is handed over here because HitImpact restarts it in OnEnable and skips
        // that step when it has none.
        root.AddComponent<HitImpact>().SetAnimator(animator);
    });
}

} // namespace vexium
