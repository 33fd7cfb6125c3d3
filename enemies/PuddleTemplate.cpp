/*
 * Makes both puddle prefabs by one recipe that differs only in name, radius and stats. The recipe
 * puts body, trigger and Puddle on the root, and the picture with its animation on a child.
 */
#include "enemies/PuddleTemplate.h"

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "enemies/PuddleArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <utility>

namespace vexium {

namespace {

// World units.
constexpr float kPuddleRadius = 0.6f;
constexpr float kMegaPuddleRadius = 1.2f;
// Over the floor and the spawn marks, under the enemies.
constexpr int kPuddleOrder = -4;

// The name is captured as a bare pointer, so it must outlive the prefab; the string literals
// passed below do.
engine::Prefab Make(const char* name, float radius, std::shared_ptr<const PuddleStatsSO> stats) {
    return engine::Prefab(name, [name, radius, stats = std::move(stats)](engine::GameObject& root) {
        root.SetTag(std::string(ColliderTags::Puddle));
        // A patch of ground, like the location's own regions: the hero's bullets fly over it.
        root.SetLayer(GamePhysicsLayers::LocationArea);
        // Kinematic, so gravity and collisions do not push the puddle about.
        root.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        root.AddComponent<engine::CircleCollider2D>(radius).SetIsTrigger(true);
        vexium::Puddle& puddle = root.AddComponent<vexium::Puddle>();
        // Without stats the puddle keeps the default object it was made with. Otherwise the
        // pointer is copied, so the prefab keeps its own for later puddles.
        if (stats) {
            puddle.puddleStats = stats;
        }

        engine::GameObject& art = root.GetWorld().CreateGameObject("Art", &root.GetTransform());
        engine::SpriteRenderer& picture = art.AddComponent<engine::SpriteRenderer>(name);
        // The picture spans the circle's diameter: 1.2 units for the radius 0.6 and 2.4 for 1.2.
        picture.SetSize({2.0f * radius, 2.0f * radius});
        picture.SetSortingOrder(kPuddleOrder);
        engine::Animator& animator = art.AddComponent<engine::Animator>();
        animator.SetStateTable(PuddleArt::StateTable());
        // Comes last because it needs both the animator and the picture.
        art.AddComponent<AnimatorDrivenLook>().SetParts(animator, picture, PuddleArt::Look());
    });
}

} // namespace

engine::Prefab PuddleTemplate::Puddle(std::shared_ptr<const PuddleStatsSO> stats) {
    return Make("Puddle", kPuddleRadius, std::move(stats));
}

engine::Prefab PuddleTemplate::MegaPuddle(std::shared_ptr<const PuddleStatsSO> stats) {
    return Make("MegaPuddle", kMegaPuddleRadius, std::move(stats));
}

} // namespace vexium
