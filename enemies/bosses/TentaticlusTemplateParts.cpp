/*
 * Turns the boss's JSON section into a checked value struct, then builds the boss's own parts and
 * two limb prefabs from it. The range checks sit in the reading half, so the building half uses
 * sizes, radii and tuning as they come. Add works at once on the enemy's root object, while the
 * limbs are only described: each prefab keeps a build function that runs on the root of a new
 * limb. Inside such a function the pieces are created first and handed to their controllers by
 * reference afterwards. The tentacles and the tail share one tuning object.
 */
#include "enemies/bosses/TentaticlusTemplateParts.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "enemies/bosses/BossTemplateReading.h"
#include "enemies/bosses/TentacleController.h"
#include "enemies/bosses/TentacleTailController.h"
#include "enemies/bosses/TentaclesSecondaryController.h"
#include "enemies/bosses/TentaticlusDamageable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace vexium {

namespace {

// World units above the hit box's circle that the raised tentacle's picture reaches.
constexpr float kTentaclePictureToHitBox = 2.6f;
// A factor on the hit box's radius: 2.0 makes the hole exactly as wide as the circle, so a radius
// of 0.6 gives a sprite of 1.2 by 1.2.
constexpr float kHoleToHitBox = 2.0f;
// A factor on the tail's radius: 2.4 * 0.8 gives a picture 1.92 wide over a circle 1.6 wide, so
// the picture reaches a little past what can be hit.
constexpr float kTailPictureToRadius = 2.4f;

// No sign or range check here, unlike the sizes below: the point is an offset from the location's
// centre, so either part may be negative.
TentaticlusBossController::SpawnPoints Spawn(const engine::JsonValue& json) {
    const engine::Vector2 point = boss_template::Point(json);
    return TentaticlusBossController::SpawnPoints{point.x, point.y};
}

engine::Vector2 Size(const engine::JsonValue& json) {
    const engine::Vector2 size = boss_template::Point(json);
    // The negated comparison refuses a NaN side too, which a plain "<= 0" test would let through.
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        json.Fail("a box is wider and higher than 0");
    }
    return size;
}

float Radius(const engine::JsonValue& json) {
    const float radius = json.Float();
    // Zero is refused as well as negative values and NaN: the pictures are sized as multiples of
    // the radius and would shrink to nothing with it.
    if (!(radius > 0.0f)) {
        json.Fail("a radius must be above 0");
    }
    return radius;
}

// Fills a local struct and publishes it as a shared const copy only after the last check, so
// nobody ever holds half-read or unsound tuning.
std::shared_ptr<const TentaticlusGeneralSO> Limbs(const engine::JsonValue& json) {
    TentaticlusGeneralSO limbs;
    limbs.tentacleDamage = json["tentacleDamage"].Int();
    // A knock-back pushes away from the boss, for a while: neither can be negative.
    limbs.knockbackForceTentacle = json["knockbackForceTentacle"].FloatIn(0.0f, 1000.0f);
    limbs.knockbackTimeTentacle = json["knockbackTimeTentacle"].FloatIn(0.0f, 60.0f);
    limbs.knockbackTimeTail = json["knockbackTimeTail"].FloatIn(0.0f, 60.0f);
    limbs.knockbackForceTail = json["knockbackForceTail"].FloatIn(0.0f, 1000.0f);
    limbs.tailAttackRate = json["tailAttackRate"].Float();
    // Unlike the forces and times above, this one may not be 0, since it is the pause between two
    // hits of the tail.
    if (!(limbs.tailAttackRate > 0.0f)) {
        json["tailAttackRate"].Fail("the tail rests more than 0 seconds between hits");
    }
    limbs.tailDamage = json["tailDamage"].Int();
    // Zero passes, which makes a limb that deals no damage. Both values are tested together, so
    // the failure is raised on the whole limbs section and not on one field.
    if (limbs.tentacleDamage < 0 || limbs.tailDamage < 0) {
        json.Fail("a damage cannot be negative");
    }
    return std::make_shared<const TentaticlusGeneralSO>(limbs);
}

// A limb's hit box passes its hits to the boss and carries the boss's flags, so the kills of the
// boss's own death and of game events pass it by.
TentaticlusDamageable& HitBox(engine::GameObject& object, const EnemyTemplate& enemyTemplate, float radius) {
    object.SetTag(std::string(ColliderTags::Enemy));
    object.SetLayer(GamePhysicsLayers::Enemy);
    object.AddComponent<engine::CircleCollider2D>(radius).SetIsTrigger(true);
    // The link to the boss's intake is not made here: until GetDamageable is called on this
    // component, hits on the limb are dropped.
    TentaticlusDamageable& damageable = object.AddComponent<TentaticlusDamageable>();
    damageable.SetTemplateFlags(enemyTemplate.isBoss, enemyTemplate.isMiniBoss, enemyTemplate.isElite);
    damageable.SetDamageType(enemyTemplate.damageType);
    damageable.SetUnavailableToKillByEvents(true);
    return damageable;
}

// Makes the two boxes of a tentacle, the one that notices the hero and the one a slam hits. They
// sit on another layer than the hit box and are triggers, so they detect overlaps without blocking
// movement.
engine::BoxCollider2D& Area(engine::GameObject& object, engine::Vector2 size) {
    object.SetLayer(GamePhysicsLayers::LocationArea);
    engine::BoxCollider2D& box = object.AddComponent<engine::BoxCollider2D>(size);
    box.SetIsTrigger(true);
    return box;
}

} // namespace

// Leaves projectileStats at its default object, so the caller has to fill it in before Add hands
// it to the boss. An empty tentaclePoints list is accepted.
TentaticlusBossTemplate TentaticlusTemplateParts::FromJson(const engine::JsonValue& root) {
    TentaticlusBossTemplate tentaticlus;
    tentaticlus.projectileSpread = root["projectileSpread"].Float();
    // A spread of 0 is valid and means no random turn; NaN fails the test along with negative
    // values.
    if (!(tentaticlus.projectileSpread >= 0.0f)) {
        root["projectileSpread"].Fail("a spread cannot be negative");
    }
    tentaticlus.bossPoint = Spawn(root["bossPoint"]);
    for (const engine::JsonValue& point : root["tentaclePoints"].Elements()) {
        tentaticlus.tentaclePoints.push_back(Spawn(point));
    }
    tentaticlus.tailPoint = Spawn(root["tailPoint"]);
    tentaticlus.limbs = Limbs(root["limbs"]);
    tentaticlus.tentacleRange = Size(root["tentacleRange"]);
    tentaticlus.tentacleDamageZone = Size(root["tentacleDamageZone"]);
    tentaticlus.tentacleHitBoxRadius = Radius(root["tentacleHitBoxRadius"]);
    tentaticlus.tailRadius = Radius(root["tailRadius"]);
    return tentaticlus;
}

engine::Prefab TentaticlusTemplateParts::TentacleTemplate(const EnemyTemplate& enemyTemplate,
                                                          const TentaticlusBossTemplate& tentaticlus) {
    // Both templates are captured by value because the function may run long after the arguments
    // are gone. The copies still point at the same limb tuning.
    return engine::Prefab("Tentacle", [enemyTemplate, tentaticlus](engine::GameObject& root) {
        const float radius = tentaticlus.tentacleHitBoxRadius;
        engine::SpriteRenderer& hole = root.AddComponent<engine::SpriteRenderer>("TentacleHole");
        hole.SetSize(engine::Vector2{kHoleToHitBox * radius, kHoleToHitBox * radius});
        // The hole takes the lowest order, -2, one below the strike highlight's -1, so the
        // highlight is drawn over it.
        hole.SetSortingOrder(-2);
        engine::Animator& animator = root.AddComponent<engine::Animator>();
        // Added before the children because the range zone is given a reference to it. Its own
        // parts follow in SetParts at the end, once they all exist.
        TentacleController& tentacle = root.AddComponent<TentacleController>();

        engine::GameObject& hitBoxObject = CreateChild(root, "HitBox");
        TentaticlusDamageable& hitBox = HitBox(hitBoxObject, enemyTemplate, radius);
        engine::SpriteRenderer& raised = hitBoxObject.AddComponent<engine::SpriteRenderer>("Tentacle");
        raised.SetSize(engine::Vector2{kTentaclePictureToHitBox * radius, kTentaclePictureToHitBox * radius});

        engine::GameObject& damageZoneObject = CreateChild(root, "DamageZone");
        engine::BoxCollider2D& damageZone = Area(damageZoneObject, tentaticlus.tentacleDamageZone);
        engine::GameObject& highlightObject = CreateChild(damageZoneObject, "Highlight");
        engine::SpriteRenderer& highlight =
            highlightObject.AddComponent<engine::SpriteRenderer>("TentacleStrike");
        // The same size as the damage zone, so what the player sees marked is exactly the box a
        // slam hits. Change both together.
        highlight.SetSize(tentaticlus.tentacleDamageZone);
        highlight.SetSortingOrder(-1);
        // Built inactive, so that a new tentacle shows no strike before its first slam.
        highlightObject.SetActive(false);

        engine::GameObject& rangeObject = CreateChild(root, "RangeZone");
        engine::BoxCollider2D& range = Area(rangeObject, tentaticlus.tentacleRange);
        TentaclesSecondaryController& zone = rangeObject.AddComponent<TentaclesSecondaryController>();
        zone.SetParts(hitBox, tentacle, range);

        tentacle.SetParts(tentaticlus.limbs, &animator, damageZone, &highlight, hitBox);
    });
}

engine::Prefab TentaticlusTemplateParts::TailTemplate(const EnemyTemplate& enemyTemplate,
                                                      const TentaticlusBossTemplate& tentaticlus) {
    // The tail needs no children: hit box, picture and controller share the root, so the circle
    // that can be shot is also the one that touches the hero.
    return engine::Prefab("TentacleTail", [enemyTemplate, tentaticlus](engine::GameObject& root) {
        TentaticlusDamageable& hitBox = HitBox(root, enemyTemplate, tentaticlus.tailRadius);
        engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>("TentacleTail");
        const float size = kTailPictureToRadius * tentaticlus.tailRadius;
        picture.SetSize(engine::Vector2{size, size});
        root.AddComponent<TentacleTailController>().SetParts(tentaticlus.limbs, hitBox);
    });
}

void TentaticlusTemplateParts::Add(const EnemyTemplate& enemyTemplate,
                                   const TentaticlusBossTemplate& tentaticlus,
                                   const EnemyKindParts::CommonParts& parts) {
    engine::GameObject& root = parts.root;
    // Forces and collisions do not move a kinematic body, which keeps the boss on its point when
    // it is hit or walked into.
    parts.body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    // Both children must exist before the controller's parts are filled, since the parts refer to
    // them.
    engine::GameObject& projectileSpawn = CreateChild(root, "ProjectileSpawn");
    engine::GameObject& limbs = CreateChild(root, "Limbs");

    TentaticlusBossController::Parts controllerParts;
    controllerParts.projectileSpread = tentaticlus.projectileSpread;
    controllerParts.tentacleTemplate = TentacleTemplate(enemyTemplate, tentaticlus);
    controllerParts.tailTemplate = TailTemplate(enemyTemplate, tentaticlus);
    controllerParts.animator.Reset(&parts.animator);
    controllerParts.spawnTransform.Reset(&limbs);
    controllerParts.damageable.Reset(&parts.damageable);
    controllerParts.projectileSpawn.Reset(&projectileSpawn);
    controllerParts.projectileStats = tentaticlus.projectileStats;
    controllerParts.tentaclePoints = tentaticlus.tentaclePoints;
    controllerParts.tailPoint = tentaticlus.tailPoint;
    controllerParts.bossPoint = tentaticlus.bossPoint;
    TentaticlusBossController& controller = root.AddComponent<TentaticlusBossController>();
    // The parts are moved out here, so controllerParts must not be read after this call.
    controller.SetParts(std::move(controllerParts));
    controller.SetRunContext(parts.run);
}

} // namespace vexium
