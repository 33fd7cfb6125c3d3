/*
 * Builds the recipes from which projectile objects are made. Make files one prefab per built-in
 * type, and Defined makes one for a kind from a shooter's file. Each recipe is a function that
 * fills the given root object: Body adds the tag, physics and picture, Trail follows for Arty and
 * Craig shells, and the controller comes last because it is handed the parts made before it. The
 * functions hold their tuning by value or shared pointer, so they do not depend on the assets
 * object staying alive.
 */
#include "enemies/projectiles/EnemyProjectileTemplates.h"

#include "enemies/projectiles/ArtyProjectileController.h"
#include "enemies/projectiles/CraigProjectileController.h"
#include "enemies/projectiles/DefinedProjectileController.h"
#include "enemies/projectiles/JellybeanProjectileController.h"
#include "enemies/projectiles/PolicemanProjectileController.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <string>
#include <utility>

namespace vexium {

namespace {

constexpr const char* kProjectileLayer = "Projectiles";
// World units: the hit circle and the picture's width; elite shells are bigger.
constexpr float kRadius = 0.14f;
constexpr float kEliteRadius = 0.2f;
// Sets the picture's side from the hit radius: 0.14 gives 0.336, a little more than the circle's
// diameter of 0.28, so the art reaches slightly past the hit area.
constexpr float kPictureToRadius = 2.4f;
constexpr float kTrailSeconds = 0.25f;

// The tag names the shooter; the picture is the look's, the tag's unless named.
engine::Rigidbody2D& Body(engine::GameObject& root, const char* tag, float radius,
                          const char* look = nullptr) {
    root.SetTag(tag);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    // Gravity would pull the shot away from the course its controller gives it.
    body.SetGravityScale(0.0f);
    body.SetFreezeRotation(true);
    // A trigger reports touches without pushing, so a shot does not shove what it meets.
    root.AddComponent<engine::CircleCollider2D>(radius).SetIsTrigger(true);
    engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>(look != nullptr ? look : tag);
    picture.SetSize({kPictureToRadius * radius, kPictureToRadius * radius});
    picture.SetSortingLayerName(kProjectileLayer);
    return body;
}

engine::TrailRenderer& Trail(engine::GameObject& root, float radius, engine::Color color) {
    engine::TrailRenderer& trail = root.AddComponent<engine::TrailRenderer>();
    trail.SetTime(kTrailSeconds);
    // Starts at 1.6 radii, which is 0.224 for a radius of 0.14 and so narrower than the picture,
    // and tapers to a point.
    trail.SetStartWidth(1.6f * radius);
    trail.SetEndWidth(0.0f);
    trail.SetStartColor(color);
    // The same colour with zero alpha lets the tail fade out without a shift in hue.
    trail.SetEndColor({color.r, color.g, color.b, 0.0f});
    trail.SetSortingLayerName(kProjectileLayer);
    // Puts the trail behind the picture, which shares its layer and keeps the default order.
    trail.SetSortingOrder(-1);
    return trail;
}

engine::Prefab Arty(EnemyProjectileType type, std::shared_ptr<const ArtyProjectileSO> stats, float radius) {
    // Captured by value, since the function can run after Arty has returned; the shells share one
    // tuning object through the pointer.
    return engine::Prefab("ArtyProjectile", [type, stats, radius](engine::GameObject& root) {
        engine::Rigidbody2D& body = Body(root, "ArtyProjectile", radius);
        engine::TrailRenderer& trail = Trail(root, radius, engine::Color::FromBytes(255, 110, 60, 200));
        ArtyProjectileController& shell = root.AddComponent<ArtyProjectileController>(type);
        shell.artyProjectileStats = stats;
        shell.SetParts(body, &trail);
    });
}

engine::Prefab Craig(EnemyProjectileType type, std::shared_ptr<const CraigProjectileSO> stats, float radius) {
    return engine::Prefab("CraigProjectile", [type, stats, radius](engine::GameObject& root) {
        engine::Rigidbody2D& body = Body(root, "CraigProjectile", radius);
        engine::TrailRenderer& trail = Trail(root, radius, engine::Color::FromBytes(255, 122, 217, 200));
        CraigProjectileController& shot = root.AddComponent<CraigProjectileController>(type);
        shot.SetCraigProjectileStats(stats);
        shot.SetParts(body, &trail);
    });
}

engine::Prefab Policeman(PolicemanProjectileStats stats) {
    return engine::Prefab("PolicemanProjectile", [stats](engine::GameObject& root) {
        engine::Rigidbody2D& body = Body(root, "PolicemanProjectile", kRadius);
        PolicemanProjectileController& shot = root.AddComponent<PolicemanProjectileController>();
        shot.damage = stats.damage;
        shot.speed = stats.speed;
        shot.spinDuration = stats.spinDuration;
        shot.rb2d.Reset(&body);
    });
}

engine::Prefab Jellybean(std::shared_ptr<const JellybeanStatsSO> stats) {
    return engine::Prefab("JellybeanProjectile", [stats](engine::GameObject& root) {
        engine::Rigidbody2D& body = Body(root, "JellybeanProjectile", kRadius);
        JellybeanProjectileController& shot = root.AddComponent<JellybeanProjectileController>();
        shot.jellybeanStats = stats;
        shot.rb2d.Reset(&body);
    });
}

} // namespace

engine::Prefab EnemyProjectileTemplates::Defined(std::shared_ptr<const DefinedProjectileKind> kind) {
    // Copied out before the call: the capture below moves from kind, and arguments have no fixed
    // order of evaluation, so reading kind->name inside the call could meet an emptied pointer.
    // The kind itself must not be null.
    const std::string name = kind->name;
    return engine::Prefab(name, [kind = std::move(kind)](engine::GameObject& root) {
        engine::Rigidbody2D& body = Body(root, kDefinedProjectileTag, kind->radius, kind->look.c_str());
        root.AddComponent<DefinedProjectileController>().SetParts(kind, body);
    });
}

EnemyProjectileTemplates::Templates EnemyProjectileTemplates::Make(const EnemyProjectileAssets& assets) {
    Templates templates;
    // The type appears twice, as the key and inside the controller, and the two must agree. Elite
    // versions reuse the same recipe with their own tuning and the larger radius, 0.2 instead of
    // 0.14.
    templates.Set(EnemyProjectileType::Arty, Arty(EnemyProjectileType::Arty, assets.arty, kRadius));
    templates.Set(EnemyProjectileType::ArtyElite,
                  Arty(EnemyProjectileType::ArtyElite, assets.artyElite, kEliteRadius));
    templates.Set(EnemyProjectileType::Craig, Craig(EnemyProjectileType::Craig, assets.craig, kRadius));
    templates.Set(EnemyProjectileType::CraigElite,
                  Craig(EnemyProjectileType::CraigElite, assets.craigElite, kEliteRadius));
    templates.Set(EnemyProjectileType::Policeman, Policeman(assets.policeman));
    templates.Set(EnemyProjectileType::Jellybean, Jellybean(assets.jellybean));
    return templates;
}

} // namespace vexium
