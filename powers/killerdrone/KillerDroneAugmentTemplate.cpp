/*
 * Builds the prefabs for the drone augment from the inside out: the pooled shot, the drone that
 * fires it, and the augment object whose control creates the drone. The builders add components
 * and wire them by reference, so a component has to exist before it is passed to a set-up call.
 * The shot template and the drone prefab are made once per call of the public function and
 * captured by the next builder.
 */
#include "powers/killerdrone/KillerDroneAugmentTemplate.h"

#include "core/pooling/PoolTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/killerdrone/KillerDroneAttackController.h"
#include "powers/killerdrone/KillerDroneAugmentControl.h"
#include "powers/killerdrone/KillerDroneController.h"
#include "powers/killerdrone/KillerDroneMovementController.h"
#include "powers/killerdrone/KillerDroneProjectile.h"

#include <utility>

namespace vexium {

namespace {

// World units across: the drone about half the hero, its shot a pellet.
constexpr float kDroneSize = 0.5f;
constexpr float kProjectileSize = 0.18f;
// Where its shots leave the drone, in front of its picture.
constexpr engine::Vector3 kProjectileSpawnOffset{0.0f, -0.1f, 0.0f};

PoolTemplateRef KillerDroneProjectileTemplate() {
    return std::make_shared<const PoolTemplate>(
        engine::Prefab("KillerDroneProjectile", [](engine::GameObject& root) {
            engine::SpriteRenderer& picture =
                root.AddComponent<engine::SpriteRenderer>(KillerDroneProjectile::kFlyingSprite);
            picture.SetSize({kProjectileSize, kProjectileSize});
            picture.SetSortingLayerName("Projectiles");
            engine::Animator& animator = root.AddComponent<engine::Animator>();
            // Its hit plays in real time, like the wait after it.
            animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
            root.AddComponent<KillerDroneProjectile>().SetParts(animator, picture);
        }));
}

engine::Prefab KillerDroneTemplate(PoolTemplateRef projectile) {
    return engine::Prefab("KillerDrone", [projectile = std::move(projectile)](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        // The picture gets a child of its own, as facing right flips its scale; the root and the
        // spawn point beside it are not mirrored.
        engine::GameObject& art = world.CreateGameObject("KillerDroneArt", &root.GetTransform());
        engine::SpriteRenderer& picture = art.AddComponent<engine::SpriteRenderer>("KillerDrone");
        picture.SetSize({kDroneSize, kDroneSize});
        picture.SetSortingLayerName("Characters");
        engine::GameObject& spawn = world.CreateGameObject("ProjectileSpawn", &root.GetTransform());
        // Relative to the root, so the point moves along with the drone.
        spawn.GetTransform().SetLocalPosition(kProjectileSpawnOffset);
        engine::Animator& animator = root.AddComponent<engine::Animator>();
        KillerDroneMovementController& movement = root.AddComponent<KillerDroneMovementController>();
        movement.SetArtTransform(art);
        KillerDroneAttackController& attack = root.AddComponent<KillerDroneAttackController>();
        attack.SetProjectileSpawnParent(spawn);
        // Copied, since the capture has to serve further drones; the gun uses this template both
        // to fetch shots and to destroy their pool.
        attack.SetProjectileTemplate(projectile);
        root.AddComponent<KillerDroneController>().SetParts(animator, movement, attack);
    });
}

} // namespace

engine::Prefab KillerDroneAugmentTemplate(std::shared_ptr<const KillerDroneConfigSo> config) {
    // Drones made from this prefab share one shot template, so the drone created after a
    // reactivation names the same template as the one before it.
    engine::Prefab drone = KillerDroneTemplate(KillerDroneProjectileTemplate());
    return engine::Prefab("KillerDroneAugment", [config = std::move(config),
                                                 drone = std::move(drone)](engine::GameObject& root) {
        KillerDroneAugmentControl& control = root.AddComponent<KillerDroneAugmentControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        control.SetKillerDroneConfig(config);
        // Stored, not instantiated: the control creates the drone in ActivateAugment.
        control.SetKillerDroneControllerTemplate(drone);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
