#include "hero/HeroTemplate.h"

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "enemies/CreatureInitializeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"
#include "hero/HeroRangePulse.h"
#include "hero/HeroStatsController.h"
#include "hud/AmmoVisualUnit.h"
#include "hud/AmmoVisualUnits.h"
#include "powers/augments/AugmentsHeroInformationConnector.h"
#include "powers/augments/AugmentsSpawnControl.h"
#include "powers/augments/CharacterAugmentsControl.h"

#include <string>
#include <utility>

namespace vexium {

namespace {

constexpr float kBodyRadius = 0.35f;
// Enemies this close (plus their own radius) attack the hero.
constexpr float kDamageableRadius = 0.45f;
constexpr float kWeaponRangeRadius = 3.0f;
constexpr float kDoubleRangeRadius = 4.0f;
constexpr float kModelSize = 0.8f;
constexpr int kModelOrder = 1;
constexpr int kRingOrder = -5;
// The ammo counters float over the hero's head, in small print.
constexpr float kAmmoHeight = 0.65f;
constexpr float kAmmoTextSize = 0.25f;
constexpr float kAmmoShadowOffset = 0.02f;
constexpr int kAmmoOrder = 6;
// Lets a knock-back die down instead of sliding on.
constexpr float kLinearDrag = 4.0f;

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
}

engine::CircleCollider2D& RangeTrigger(engine::GameObject& object, float radius) {
    engine::CircleCollider2D& range = object.AddComponent<engine::CircleCollider2D>(radius);
    range.SetIsTrigger(true);
    return range;
}

AmmoVisualUnit& AmmoUnit(engine::GameObject& parent, const char* name, float height) {
    engine::GameObject& object = Child(parent, name);
    object.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    AmmoVisualUnit& unit = object.AddComponent<AmmoVisualUnit>();
    engine::TextMesh& text = object.AddComponent<engine::TextMesh>();
    engine::GameObject& shadowObject = Child(object, "Shadow");
    shadowObject.GetTransform().SetLocalPosition({kAmmoShadowOffset, -kAmmoShadowOffset, 0.0f});
    engine::TextMesh& shadow = shadowObject.AddComponent<engine::TextMesh>();
    for (engine::TextMesh* const mesh : {&text, &shadow}) {
        mesh->SetCharacterSize(kAmmoTextSize);
        mesh->SetAnchor(engine::TextMeshAnchor::MiddleCenter);
        mesh->SetAlignment(engine::TextMeshAlignment::Center);
    }
    text.SetSortingOrder(kAmmoOrder);
    shadow.SetSortingOrder(kAmmoOrder - 1);
    shadow.SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    unit.SetTextMeshes(text, shadow);
    return unit;
}

} // namespace

engine::Prefab HeroTemplate(HeroTemplateAssets assets) {
    return engine::Prefab("Hero", [assets = std::move(assets)](engine::GameObject& root) {
        root.SetTag(std::string(ColliderTags::Player));
        root.SetLayer(GamePhysicsLayers::Player);

        engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0.0f);
        body.SetFreezeRotation(true);
        body.SetLinearDrag(kLinearDrag);
        engine::CircleCollider2D& bodyCollider = root.AddComponent<engine::CircleCollider2D>(kBodyRadius);

        HeroStatsController& stats = root.AddComponent<HeroStatsController>();
        stats.SetHeroStats(assets.heroStats);
        HeroMovementController& movement = root.AddComponent<HeroMovementController>();
        HeroController& controller = root.AddComponent<HeroController>();
        AugmentsSpawnControl& augments = root.AddComponent<AugmentsSpawnControl>();
        AugmentsHeroInformationConnector& connector = root.AddComponent<AugmentsHeroInformationConnector>();
        CharacterAugmentsControl& characterAugments = root.AddComponent<CharacterAugmentsControl>();

        engine::GameObject& model = Child(root, "Model");
        engine::SpriteRenderer& picture = model.AddComponent<engine::SpriteRenderer>("Hero");
        picture.SetSize({kModelSize, kModelSize});
        picture.SetSortingOrder(kModelOrder);
        engine::Animator& animator = model.AddComponent<engine::Animator>();

        engine::GameObject& damageableObject = Child(root, "Damageable");
        damageableObject.SetLayer(GamePhysicsLayers::Player);
        engine::CircleCollider2D& contact =
            damageableObject.AddComponent<engine::CircleCollider2D>(kDamageableRadius);
        contact.SetIsTrigger(true);
        HeroDamageable& damageable = damageableObject.AddComponent<HeroDamageable>();
        damageable.SetParts(stats, movement, &animator, contact);
        damageable.SetChannels({assets.gainHealthEvent, assets.eventWorldText, assets.hapticEvent,
                                assets.cameraShake, assets.cameraShakeConfig});

        engine::GameObject& shooter = Child(root, "Shooter");
        engine::GameObject& weaponRangeObject = Child(root, "WeaponRange");
        weaponRangeObject.SetTag(std::string(ColliderTags::ShootRange));
        engine::CircleCollider2D& weaponRange = RangeTrigger(weaponRangeObject, kWeaponRangeRadius);
        engine::GameObject& doubleRangeObject = Child(root, "DoubleRange");
        doubleRangeObject.SetLayer(GamePhysicsLayers::Player);
        engine::CircleCollider2D& doubleRange = RangeTrigger(doubleRangeObject, kDoubleRangeRadius);
        engine::GameObject& shootArea = Child(root, "ShootArea");
        HeroRangePulse& ring = shootArea.AddComponent<HeroRangePulse>();
        engine::SpriteRenderer& ringPicture = shootArea.AddComponent<engine::SpriteRenderer>("ShootRange");
        // A ring of radius 1 before the weapon scales it to its range.
        ringPicture.SetSize({2.0f, 2.0f});
        ringPicture.SetSortingOrder(kRingOrder);
        engine::GameObject& singleWeapon = Child(root, "SingleWeapon");
        engine::GameObject& doubleWeapon = Child(root, "DoubleWeapon");
        doubleWeapon.SetActive(false);
        engine::GameObject& healthBar = Child(root, "HealthBar");
        engine::GameObject& bulletCounter = Child(root, "BulletCounter");
        AmmoVisualUnits& ammo = bulletCounter.AddComponent<AmmoVisualUnits>();
        ammo.SetUnits(AmmoUnit(bulletCounter, "Single", kAmmoHeight),
                      AmmoUnit(bulletCounter, "Top", kAmmoHeight + 0.2f),
                      AmmoUnit(bulletCounter, "Bottom", kAmmoHeight));

        movement.SetInput(assets.inputReader);
        movement.SetModel(model);
        movement.SetBody(body);
        movement.SetHealthBar(healthBar);
        movement.SetBulletCounter(bulletCounter);

        HeroController::Parts parts;
        parts.heroDamageable = damageable;
        parts.heroMovementController = movement;
        parts.heroCircleCollider = bodyCollider;
        parts.shooterObj = shooter;
        parts.shootRange = ring;
        parts.weaponRange = weaponRange;
        parts.doubleRange = doubleRange;
        parts.singleWeapon = singleWeapon;
        parts.doubleWeapon = doubleWeapon;
        parts.ammoVisualUnits = ammo;
        controller.SetParts(parts);

        augments.SetAugmentsParentTransform(Child(root, "Augments").GetTransform());
        connector.SetHeroParts(controller, stats, damageable);
        characterAugments.SetAugmentsSpawnControl(augments);

        // Last of the hero's objects, so everything else is active when the hero initialises and the
        // weapon it equips starts working at once.
        CreatureInitializeController& initializer =
            Child(root, "Initializer").AddComponent<CreatureInitializeController>();
        initializer.SetInitializeControllers({engine::Ref<engine::Component>(controller),
                                              engine::Ref<engine::Component>(connector),
                                              engine::Ref<engine::Component>(characterAugments)});
        initializer.SetAutoInitializeOnEnableAvailable(true);
    });
}

} // namespace vexium
