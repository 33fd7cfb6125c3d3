/*
 * Assembles two prefabs: the clone with its body, figure, shooter and ranges, and the fatality
 * that creates it. The clone's set-up only wires the parts to each other; the hero and the tuning
 * reach them later, through DestructionPlayerClone::Initialize. The fatality's config is a private
 * copy that carries the clone's template, which is how DestructionFatalityControl finds it.
 */
#include "powers/destruction/DestructionFatalityTemplate.h"

#include "core/physics/ColliderTags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/destruction/DestructionFatalityControl.h"
#include "powers/destruction/DestructionPlayerClone.h"
#include "powers/destruction/HeroCloneMovement.h"
#include "powers/destruction/HeroCloneWeaponsController.h"
#include "weapons/HeroRangePulse.h"

#include <string>
#include <utility>

namespace vexium {

namespace {

// The clone is the hero's size and walks among the enemies; its ranges are the hero's until its
// weapon sizes them.
constexpr float kCloneModelSize = 0.8f;
constexpr float kCloneWeaponRangeRadius = 3.0f;
constexpr float kCloneDoubleRangeRadius = 4.0f;

// The parent's transform is passed on so that the figure, shooter and ranges travel with the
// walking root.
engine::GameObject& CloneChild(engine::GameObject& parent, const char* name) {
    return parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
}

engine::CircleCollider2D& CloneRange(engine::GameObject& object, float radius) {
    engine::CircleCollider2D& range = object.AddComponent<engine::CircleCollider2D>(radius);
    // A trigger reports overlaps without pushing other bodies, so the ranges do not block anything
    // the clone walks past.
    range.SetIsTrigger(true);
    return range;
}

} // namespace

engine::Prefab DestructionPlayerCloneTemplate() {
    return engine::Prefab("DestructionPlayerClone", [](engine::GameObject& root) {
        root.SetTag(std::string(ColliderTags::HeroClone));
        engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
        // Without gravity and with rotation frozen, the body does not fall and collisions do not
        // tip it over; the walk comes from the velocity HeroCloneMovement sets.
        body.SetGravityScale(0.0f);
        body.SetFreezeRotation(true);

        // The figure is a child of its own because HeroCloneMovement mirrors it with a negative x
        // scale. Mirroring the root instead would flip the shooter and the ranges too.
        engine::GameObject& model = CloneChild(root, "HeroCloneModel");
        engine::SpriteRenderer& picture = model.AddComponent<engine::SpriteRenderer>("HeroClone");
        picture.SetSize({kCloneModelSize, kCloneModelSize});
        picture.SetSortingLayerName("Characters");
        engine::Animator& animator = model.AddComponent<engine::Animator>();

        engine::GameObject& shooter = CloneChild(root, "Shooter");
        engine::GameObject& weaponRangeObject = CloneChild(root, "WeaponRange");
        // Of the clone's two range objects, this one alone carries the shoot range tag.
        weaponRangeObject.SetTag(std::string(ColliderTags::ShootRange));
        engine::CircleCollider2D& weaponRange = CloneRange(weaponRangeObject, kCloneWeaponRangeRadius);
        engine::CircleCollider2D& doubleRange =
            CloneRange(CloneChild(root, "DoubleRange"), kCloneDoubleRangeRadius);
        // No ring is drawn for the clone: the hero's own shows the range.
        HeroRangePulse& shootRange = CloneChild(root, "ShootArea").AddComponent<HeroRangePulse>();

        HeroCloneMovement& movement = root.AddComponent<HeroCloneMovement>();
        // The movement gets the child model to mirror and the root's body to drive, so turning the
        // figure and moving the clone stay separate.
        movement.SetParts(model, body, &animator);
        HeroCloneWeaponsController& weapons = root.AddComponent<HeroCloneWeaponsController>();
        HeroCloneWeaponsController::Parts parts;
        // The shooter serves twice: the weapon is created under it, and it is also the single
        // weapon object below. No double weapon object is set, so the controller's DoubleWeapon()
        // returns null.
        parts.shooterObj = shooter;
        parts.shootRange = shootRange;
        parts.shootRangeCollider = weaponRange;
        parts.doubleRangeCollider = doubleRange;
        parts.singleWeapon = shooter;
        weapons.SetParts(parts);
        // Added last, since SetParts takes references to the two components created above.
        root.AddComponent<DestructionPlayerClone>().SetParts(movement, weapons);
    });
}

engine::Prefab DestructionFatalityTemplate(std::shared_ptr<const DestructionFatalityConfigSo> config) {
    // The config passed in is shared and const, so the template goes into a copy and other holders
    // of the original see no change. The pointer is read here at once and must not be null.
    auto withClone = std::make_shared<DestructionFatalityConfigSo>(*config);
    withClone->SetDestructionPlayerCloneTemplate(DestructionPlayerCloneTemplate());
    // From here on the copy is held as const, and the controls built from this prefab share it.
    return engine::Prefab("DestructionFatality", [config = std::shared_ptr<const DestructionFatalityConfigSo>(
                                                      std::move(withClone))](engine::GameObject& root) {
        DestructionFatalityControl& control = root.AddComponent<DestructionFatalityControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        control.SetDestructionFatalityConfig(config);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
