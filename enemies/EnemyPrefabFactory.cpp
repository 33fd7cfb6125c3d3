/*
 * Turns an enemy template and the shared channels into a prefab whose builder assembles one enemy
 * under a root object. The root receives the solid body, stats, controller, effects and optional
 * movement, and child objects carry the picture, the hit box, the spotlight and an elite's bar.
 * Components are created first and then wired to each other by reference or pointer, so the order
 * of the steps matters. Kind-specific parts come after the common wiring, since they receive the
 * finished components, and the caller's hook runs last.
 */
#include "enemies/EnemyPrefabFactory.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "core/ui/IdleAnimatorRandomStartTime.h"
#include "enemies/DividorDamageable.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyKindParts.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/EnemyVisualPartsContainer.h"
#include "enemies/bosses/BazookaController.h"
#include "enemies/bosses/BazookaDamageable.h"
#include "enemies/effects/EffectsVisualPointsControl.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/effects/EnemyEffectsControlVisual.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/movement/HeadyController.h"
#include "enemies/movement/RangedEnemyMovementController.h"
#include "enemies/navigation/RaycastMovementNavigation.h"
#include "enemies/shared/CreatureInitializeController.h"
#include "enemies/shooters/ArtyDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <utility>
#include <vector>

namespace vexium {

namespace {

// The picture's width over the hit box's radius: the hit box is about the circle inside the figure.
constexpr float kPictureToHitBox = 2.8f;
// World units: the spotlight ring reaches a little beyond the hit box; the elite bar (shaped by its
// look) floats above the picture.
constexpr float kSpotlightMargin = 0.3f;
// Added to half the picture's height: with a hit box of radius 0.4 the picture is 1.12 high, so
// the bar sits at 0.56 + 0.2 = 0.76.
constexpr float kEliteBarGap = 0.2f;
// Over the warning sign.
constexpr float kEffectsRowGap = 0.95f;

// Adds exactly one damage intake to the hit box and returns it as the common base, so the caller
// wires every variant alike.
EnemyDamageable& AddDamageable(engine::GameObject& hitBox, const EnemyTemplate& enemyTemplate) {
    // Bazooka stats take precedence over the template's damageable kind, matching the
    // BazookaController chosen by the same test in Make.
    if (enemyTemplate.bazookaStats != nullptr) {
        return hitBox.AddComponent<BazookaDamageable>();
    }
    switch (enemyTemplate.damageable) {
    case EnemyDamageableKind::Dividor:
        return hitBox.AddComponent<DividorDamageable>();
    case EnemyDamageableKind::Arty:
        return hitBox.AddComponent<ArtyDamageable>();
    case EnemyDamageableKind::Enemy:
        break;
    }
    // Reached by the ordinary kind, and also by an enum value that no case handles.
    return hitBox.AddComponent<EnemyDamageable>();
}

// Returns null for kinds without a walker, so each later use of the movement has to allow for
// null.
EnemyMovementController* AddMovement(engine::GameObject& root, EnemyMovementKind kind) {
    switch (kind) {
    case EnemyMovementKind::Chase:
        return &root.AddComponent<EnemyMovementController>();
    case EnemyMovementKind::Wander:
        return &root.AddComponent<RangedEnemyMovementController>();
    case EnemyMovementKind::None:
        break;
    }
    return nullptr;
}

// The points the effect objects go to: with the enemy, the row over it, a point on it and its
// centre (made with the enemy's first effect). The visual also owns the body's white flash on a
// hit, which a burning or frozen body does not show, so the body carries no flash of its own.
void AddEffectsVisual(engine::GameObject& root, EnemyEffectsControl& effects, float pictureSize) {
    EffectsVisualPointsControl& points = root.AddComponent<EffectsVisualPointsControl>();
    // Both heights scale with the picture: at size 1.12 the row lies at 0.56 + 0.95 = 1.51 and the
    // point on the enemy at 0.28.
    points.SetPlaces(engine::Vector3{0.0f, pictureSize / 2.0f + kEffectsRowGap, 0.0f},
                     engine::Vector3{0.0f, pictureSize / 4.0f, 0.0f});
    EnemyEffectsControlVisual& visual = root.AddComponent<EnemyEffectsControlVisual>();
    visual.SetParts(points, false);
    effects.SetEffectsControlVisual(&visual);
}

} // namespace

engine::Prefab EnemyPrefabFactory::Make(const EnemyTemplate& enemyTemplate, const EnemyChannels& channels,
                                        PartsHook addParts) {
    // The template and channels are captured by value, so the builder does not depend on the
    // caller's objects outliving Make. The copied shared pointers also keep the stats and channels
    // alive as long as the builder.
    return engine::Prefab(std::string(enemyTemplate.sprite), [enemyTemplate, channels,
                                                              addParts](engine::GameObject& root) {
        root.SetLayer(GamePhysicsLayers::EnemyBody);
        engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Dynamic);
        // With no gravity and no rotation, the dynamic body neither falls nor turns when others
        // push it.
        body.SetGravityScale(0.0f);
        body.SetFreezeRotation(true);
        body.SetLinearDrag(kEnemyBodyDrag);
        // The solid circle is smaller than the trigger: a hit box radius of 0.4 gives 0.8 × 0.4 =
        // 0.32.
        root.AddComponent<engine::CircleCollider2D>(kEnemyBodyToHitBox * enemyTemplate.colliderRadius);

        EnemyStatsController& stats = root.AddComponent<EnemyStatsController>();
        // The stats object is shared between all enemies of the kind; the values of one life are
        // kept in the component itself.
        stats.SetEnemyStatsSO(enemyTemplate.stats);
        stats.SetRunContext(channels.run);
        EnemyVisualPartsContainer& visualParts = root.AddComponent<EnemyVisualPartsContainer>();
        CreatureInitializeController& initializer = root.AddComponent<CreatureInitializeController>();
        // Both branches yield references to components on the root, so the base reference binds to
        // the real BazookaController without copying it.
        EnemyController& controller = enemyTemplate.bazookaStats != nullptr
                                          ? root.AddComponent<BazookaController>()
                                          : root.AddComponent<EnemyController>();
        controller.SetEnemyType(enemyTemplate.enemyType);
        EnemyEffectsControl& effects = root.AddComponent<EnemyEffectsControl>();
        EnemyMovementController* const movement = AddMovement(root, enemyTemplate.movement);
        // Navigation is on by default in the template, so the movement check keeps it off kinds
        // that have no walker to steer.
        RaycastMovementNavigation* const navigation = movement != nullptr && enemyTemplate.navigation
                                                          ? &root.AddComponent<RaycastMovementNavigation>()
                                                          : nullptr;
        if (movement != nullptr && enemyTemplate.stopAndGo) {
            root.AddComponent<HeadyController>().SetEnemyMovementController(*movement);
        }

        engine::GameObject& picture = CreateChild(root, "Body");
        engine::SpriteRenderer& sprite = picture.AddComponent<engine::SpriteRenderer>(enemyTemplate.sprite);
        // The picture's size derives from the hit box radius, so changing that radius also moves
        // the elite bar and the effect points.
        const float pictureSize = kPictureToHitBox * enemyTemplate.colliderRadius;
        sprite.SetSize(engine::Vector2{pictureSize, pictureSize});
        engine::Animator& animator = picture.AddComponent<engine::Animator>();
        picture.AddComponent<IdleAnimatorRandomStartTime>().SetAnimator(animator);
        visualParts.SetVisualParts({engine::Ref<engine::SpriteRenderer>(sprite)});

        engine::GameObject& hitBox = CreateChild(root, "HitBox");
        hitBox.SetTag(std::string(ColliderTags::Enemy));
        hitBox.SetLayer(GamePhysicsLayers::Enemy);
        engine::CircleCollider2D& collider =
            hitBox.AddComponent<engine::CircleCollider2D>(enemyTemplate.colliderRadius);
        // As a trigger the hit box detects overlaps without pushing; solid contact is left to the
        // root's smaller circle.
        collider.SetIsTrigger(true);
        EnemyDamageable& damageable = AddDamageable(hitBox, enemyTemplate);
        damageable.SetTemplateFlags(enemyTemplate.isBoss, enemyTemplate.isMiniBoss, enemyTemplate.isElite);
        damageable.SetDamageType(enemyTemplate.damageType);
        damageable.SetUnavailableToKillByEvents(enemyTemplate.unavailableToKillByEvents);
        damageable.SetEnemyDiedChannel(channels.enemyDied);
        damageable.SetEventWorldTextChannel(channels.eventWorldText);
        damageable.SetBossBarChannel(channels.bossBarEvent);
        damageable.SetRunContext(channels.run);

        engine::GameObject& spotlight = CreateChild(root, "Spotlight");
        engine::SpriteRenderer& ring = spotlight.AddComponent<engine::SpriteRenderer>("Spotlight");
        // Twice the radius is the hit box's diameter, and the margin is added once to the whole
        // width: radius 0.4 gives 0.8 + 0.3 = 1.1, or 0.15 beyond the hit box on each side.
        const float ringSize = 2.0f * enemyTemplate.colliderRadius + kSpotlightMargin;
        ring.SetSize(engine::Vector2{ringSize, ringSize});
        ring.SetSortingOrder(-1);
        damageable.SetSpotlightAnimator(&spotlight.AddComponent<engine::Animator>());
        spotlight.SetActive(false);

        // Stays null for ordinary enemies, and the damage intake is handed that null.
        engine::GameObject* eliteBar = nullptr;
        if (enemyTemplate.isElite) {
            eliteBar = &CreateChild(root, "EliteHpBar");
            eliteBar->GetTransform().SetLocalPosition(
                engine::Vector3{0.0f, pictureSize / 2.0f + kEliteBarGap, 0.0f});
            eliteBar->AddComponent<engine::SpriteRenderer>("EliteHpBar").SetSortingOrder(1);
        }
        // Wired only now because it needs the animator, the collider and the elite bar, which are
        // made in the steps above.
        damageable.SetParts(&stats, &controller, &animator, &collider, eliteBar);
        damageable.SetEffectsAndMovement(&effects, movement);

        // Stats must come first, since their initialisation computes the life's values that later
        // controllers read. Movement is appended last, and only if the kind has one.
        std::vector<engine::Ref<engine::Component>> initializeOrder = {
            engine::Ref<engine::Component>(stats), engine::Ref<engine::Component>(damageable)};
        if (movement != nullptr) {
            // Navigation may be null here, for a kind that walks without steering round obstacles.
            movement->SetParts(stats, damageable, body, navigation, &picture);
            movement->SetEventWorldTextChannel(channels.eventWorldText);
            movement->SetRunContext(channels.run);
            initializeOrder.emplace_back(*movement);
        }
        initializer.SetInitializeControllers(std::move(initializeOrder));
        controller.SetParts(&initializer, &stats, &visualParts, &damageable);
        AddEffectsVisual(root, effects, pictureSize);
        // Kind parts receive references to the finished common components, so this call must
        // follow all the wiring above. Movement is passed as a pointer because it may be null.
        EnemyKindParts::Add(enemyTemplate,
                            EnemyKindParts::CommonParts{root, initializer, body, stats, damageable, sprite,
                                                        animator, movement, channels.cameraShake,
                                                        &channels.shootChannels, channels.run});
        // The hook defaults to an empty function, and calling an empty std::function throws.
        if (addParts) {
            addParts(root, enemyTemplate);
        }
    });
}

} // namespace vexium
