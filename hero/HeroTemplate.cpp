#include "hero/HeroTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/HeroController.h"
#include "hero/HeroStatsController.h"

#include <utility>

namespace vexium {

namespace {

constexpr float kBodyRadius = 0.35f;
constexpr float kModelSize = 0.8f;

} // namespace

engine::Prefab HeroTemplate(std::shared_ptr<const HeroStatsSO> heroStats) {
    return engine::Prefab("Hero", [heroStats = std::move(heroStats)](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        root.SetTag("Player");

        engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0.0f);
        body.SetFreezeRotation(true);
        engine::CircleCollider2D& collider = root.AddComponent<engine::CircleCollider2D>(kBodyRadius);

        HeroController& controller = root.AddComponent<HeroController>();
        controller.SetHeroCircleCollider(collider);
        root.AddComponent<HeroStatsController>().SetHeroStats(heroStats);

        engine::GameObject& model = world.CreateGameObject("Model", &root.GetTransform());
        model.AddComponent<engine::SpriteRenderer>("Hero").SetSize({kModelSize, kModelSize});

        controller.SetShooterObj(world.CreateGameObject("Shooter", &root.GetTransform()));
    });
}

} // namespace vexium
