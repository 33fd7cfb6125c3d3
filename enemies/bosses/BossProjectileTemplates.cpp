/*
 * Builds the prefabs from which boss shots, boulders, warning zones and impact marks are made.
 * AddTo walks the tuning maps and stores one prefab per projectile kind; each prefab holds a
 * function that adds components to a fresh root object. Those functions capture their data by
 * value, sharing the stats through shared pointers, so the prefabs stay valid after the assets
 * passed to AddTo are gone. Within each function the physics parts come before the controller,
 * because SetParts needs references to them.
 */
#include "enemies/bosses/BossProjectileTemplates.h"

#include "core/utilities/EnumExtensions.h"
#include "enemies/bosses/BoulderLanding.h"
#include "enemies/bosses/BoulderLandingZone.h"
#include "enemies/bosses/HimeraProjectileController.h"
#include "enemies/bosses/VasiliyProjectileController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace vexium {

namespace {

constexpr const char* kProjectileLayer = "Projectiles";
// On the floor, under the figures: the floor and the spawn points draw lower still.
constexpr const char* kFloorLayer = "Default";
constexpr int kZoneOrder = -5;
// One below the zone's order on the same layer, so a fresh warning zone is drawn over a mark left
// by an earlier boulder.
constexpr int kMarkOrder = -6;
// World units: the hit circles, and the pictures' widths over them.
constexpr float kBouncingRadius = 0.22f;
constexpr float kMiniBouncingRadius = 0.17f;
constexpr float kBoulderRadius = 0.35f;
constexpr float kMiniBoulderRadius = 0.26f;
// Picture width per unit of hit radius. A radius of 0.22 gives a picture 0.528 wide over a circle
// 0.44 across, so the picture reaches about 0.044 beyond the hit area on each side and a shot must
// visibly overlap its target to hit.
constexpr float kPictureToRadius = 2.4f;
// The zone and the marks are as wide as their boulder's picture.
constexpr float kZoneSize = kPictureToRadius * kBoulderRadius;

std::string KindName(EnemyProjectileType type) {
    for (const EnumNameEntry<EnemyProjectileType>& entry : EnumNames<EnemyProjectileType>::entries) {
        if (entry.value == type) {
            return std::string(entry.name);
        }
    }
    // A value that is absent from the name table still gets a usable text, its number, instead of
    // an empty name.
    return std::to_string(static_cast<int>(type));
}

// The look name picks the sprite and the size is set as a square in world units. The renderer is
// returned so that floor pictures can also set their sorting order; shots keep the default one.
engine::SpriteRenderer& Picture(engine::GameObject& root, const std::string& look, float size,
                                const char* layer) {
    engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>(look);
    picture.SetSize({size, size});
    picture.SetSortingLayerName(layer);
    return picture;
}

// The look is named after the pool: "HimeraProjectile", "MiniHimeraProjectile", ...
engine::Prefab Bouncing(EnemyProjectileType type, const BouncingProjectileTuning& tuning) {
    const std::string look = KindName(type) + "Projectile";
    // Only MiniHimera gets the small circle; any other kind listed under "bouncing" gets the full
    // one. The picture's size follows from the same radius, so the two cannot drift apart.
    const float radius = type == EnemyProjectileType::MiniHimera ? kMiniBouncingRadius : kBouncingRadius;
    // Everything is captured by value because the function runs when an object is built, long
    // after these locals have gone. The copied tuning still points to the same shared stats.
    return engine::Prefab(look, [type, tuning, look, radius](engine::GameObject& root) {
        root.SetTag(HimeraProjectileController::Tag);
        engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0.0f);
        body.SetFreezeRotation(true);
        engine::CircleCollider2D& collider = root.AddComponent<engine::CircleCollider2D>(radius);
        // As a trigger the shot reports overlaps without being pushed by the physics solver, so
        // its bounces have to come from the controller.
        collider.SetIsTrigger(true);
        Picture(root, look, kPictureToRadius * radius, kProjectileLayer);
        engine::Animator& animator = root.AddComponent<engine::Animator>();
        HimeraProjectileController& shot = root.AddComponent<HimeraProjectileController>(type);
        shot.himeraProjectileStats = tuning.stats;
        shot.SetParts(body, collider, &animator, tuning.isSplashing);
    });
}

engine::Prefab Boulder(EnemyProjectileType type, std::shared_ptr<const VasiliyGeneralSO> stats) {
    const std::string look = KindName(type) + "Projectile";
    // The small circle is for MiniVasiliy alone: its picture is 2.4 × 0.26 = 0.624 wide, against
    // 0.84 for the other kinds.
    const float radius = type == EnemyProjectileType::MiniVasiliy ? kMiniBoulderRadius : kBoulderRadius;
    return engine::Prefab(look, [type, stats, look, radius](engine::GameObject& root) {
        root.SetTag(VasiliyProjectileController::Tag);
        root.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        engine::CircleCollider2D& collider = root.AddComponent<engine::CircleCollider2D>(radius);
        collider.SetIsTrigger(true);
        Picture(root, look, kPictureToRadius * radius, kProjectileLayer);
        VasiliyProjectileController& boulder = root.AddComponent<VasiliyProjectileController>(type);
        boulder.vasiliyStats = stats;
        boulder.SetParts(collider);
    });
}

engine::Prefab Zone(std::shared_ptr<const VasiliyGeneralSO> stats) {
    return engine::Prefab("BoulderLandingZone", [stats](engine::GameObject& root) {
        Picture(root, "BoulderLandingZone", kZoneSize, kFloorLayer).SetSortingOrder(kZoneOrder);
        BoulderLandingZone& zone = root.AddComponent<BoulderLandingZone>();
        // The lookup in AddTo gives null when the tuning has no "Vasiliy" boulders. The zone then
        // keeps its own default stats, because its LifeTime dereferences the pointer without a
        // test.
        if (stats) {
            zone.vasiliyStats = stats;
        }
    });
}

engine::Prefab Landing(EnemyProjectileType type, float size) {
    // The look is the bare kind name, without the "Projectile" ending that shots and boulders
    // carry, so the sprites have to be named to match.
    const std::string look = KindName(type);
    return engine::Prefab(look, [type, look, size](engine::GameObject& root) {
        Picture(root, look, size, kFloorLayer).SetSortingOrder(kMarkOrder);
        root.AddComponent<BoulderLanding>(type);
    });
}

} // namespace

// The shots and boulders depend on which kinds the tuning names, while the zone and the two marks
// are added whatever it holds.
void BossProjectileTemplates::AddTo(Templates& templates, const BossProjectileAssets& assets) {
    for (const auto& [type, tuning] : assets.bouncing) {
        templates.Set(type, Bouncing(type, tuning));
    }
    for (const auto& [type, stats] : assets.boulders) {
        templates.Set(type, Boulder(type, stats));
    }
    templates.Set(EnemyProjectileType::BoulderLandingZone,
                  Zone(assets.FindBoulders(BossProjectileAssets::kLandingZoneTuning)));
    templates.Set(EnemyProjectileType::BoulderLanding,
                  Landing(EnemyProjectileType::BoulderLanding, kPictureToRadius * kBoulderRadius));
    templates.Set(EnemyProjectileType::MiniBoulderLanding,
                  Landing(EnemyProjectileType::MiniBoulderLanding, kPictureToRadius * kMiniBoulderRadius));
}

} // namespace vexium
