#include "enemies/PuddleTemplate.h"

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "enemies/Puddle.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace vexium {

namespace {

// World units.
constexpr float kPuddleRadius = 0.6f;
constexpr float kMegaPuddleRadius = 1.2f;
// Over the floor and the spawn marks, under the enemies.
constexpr int kPuddleOrder = -4;

engine::Prefab Make(const char* name, float radius) {
    return engine::Prefab(name, [name, radius](engine::GameObject& root) {
        root.SetTag(std::string(ColliderTags::Puddle));
        // A patch of ground, like the location's own regions: the hero's bullets fly over it.
        root.SetLayer(GamePhysicsLayers::LocationArea);
        root.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        root.AddComponent<engine::CircleCollider2D>(radius).SetIsTrigger(true);
        engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>(name);
        picture.SetSize({2.0f * radius, 2.0f * radius});
        picture.SetSortingOrder(kPuddleOrder);
        root.AddComponent<vexium::Puddle>();
    });
}

} // namespace

engine::Prefab PuddleTemplate::Puddle() {
    return Make("Puddle", kPuddleRadius);
}

engine::Prefab PuddleTemplate::MegaPuddle() {
    return Make("MegaPuddle", kMegaPuddleRadius);
}

} // namespace vexium
