/*
 * Builds the prefabs for weapons and bullets and loads the configs that carry the weapon prefabs.
 * A kind is mapped to a component class by a switch, and a function template for firearms, melee
 * weapons or bullets returns a prefab whose builder assembles the object tree and wires its parts.
 * Channels and the run context are captured by those builders, so they must be complete before a
 * template is made. Config loading ties this together by creating the weapon template and the
 * tuning from the same JSON.
 */
#include "weapons/WeaponTemplates.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/SceneObjectHelpers.h"

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "data/weapons/WeaponType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorStateTable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/LightWhip.h"
#include "weapons/Lopata.h"
#include "weapons/MeleeAnimationTriggers.h"
#include "weapons/MeleeAttackZone.h"
#include "weapons/MeleeLook.h"
#include "weapons/MeleeSwingMotion.h"
#include "weapons/Pistol.h"
#include "weapons/ProjectileController.h"
#include "weapons/Rifle.h"
#include "weapons/Shotgun.h"
#include "weapons/ShotgunProjectileController.h"
#include "weapons/Sniper.h"
#include "weapons/SniperProjectileController.h"
#include "weapons/WeaponSO.h"
#include "weapons/WeaponStatsController.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace vexium {

namespace {

// The collider is 0.16 across, narrower than the 0.26 picture, so a bullet's edge can overlap a
// target visibly before it counts as contact.
constexpr float kBulletRadius = 0.08f;
constexpr engine::Vector2 kWeaponSize{0.6f, 0.25f};
constexpr engine::Vector2 kBulletSize{0.26f, 0.26f};
// The weapon's picture sits ahead of the hero's centre, over the hero's own picture.
constexpr float kModelOffset = 0.25f;
// Equals kModelOffset plus half the width of kWeaponSize, 0.25 + 0.3, which is the front edge of a
// centred picture. Change the three together, or bullets start inside or ahead of the weapon.
constexpr float kMuzzleOffset = 0.55f;
constexpr int kWeaponOrder = 2;
constexpr engine::Vector2 kSwingSize{0.6f, 0.6f};
constexpr const char* kBulletLayer = "Projectiles";
constexpr const char* kSwingLayer = "Effects";

// One state per configured attack, entered by its trigger, throwing at its moment, back to idle at
// its end.
std::shared_ptr<const engine::AnimatorStateTable> AttackStates(const MeleeLook& look) {
    auto table = std::make_shared<engine::AnimatorStateTable>();
    table->AddState("Idle", 1.0f, true);
    // The loop has no count of its own; it relies on GetAttackConfig returning null for the first
    // index past the configured attacks.
    for (int i = 0;; ++i) {
        const MeleeAttackConfig* const attack = look.attacks->GetAttackConfig(i);
        if (attack == nullptr) {
            break;
        }
        // The trigger's name doubles as the state's name, so the trigger names must differ from
        // each other and from "Idle".
        const std::string state = look.attacks->GetAttackTrigger(i);
        table->AddState(state, attack->AttackAnimationTime());
        // throwAt is a fraction of the attack's duration, not a time: 0.5 in an attack of 0.8
        // seconds places the event at 0.4 seconds.
        table->AddEvent(state, look.throwAt * attack->AttackAnimationTime(),
                        std::string(MeleeAnimationTriggers::ThrowEvent));
        table->OnTrigger("", state, state);
        table->AtEnd(state, "Idle");
    }
    return table;
}

template <class W> W& AddWeapon(engine::GameObject& root, const WeaponChannels& channels) {
    W& weapon = root.AddComponent<W>();
    // The run is handed over while the object is being built, so it is already there when the
    // stats component's InitStats looks for the run record.
    root.AddComponent<WeaponStatsController>().SetRunContext(channels.run);
    weapon.SetCooldownChannel(channels.wpCooldown);
    weapon.SetFireProjectileChannel(channels.fireProjectile);
    // The weapons that slow the hero while they attack read its movement in the run.
    if constexpr (std::is_same_v<W, Sniper> || std::is_same_v<W, LightWhip>) {
        weapon.SetRunContext(channels.run);
    }
    return weapon;
}

template <class W> engine::Prefab Firearm(WeaponProjectileType kind, const WeaponChannels& channels) {
    const std::string name = WeaponProjectileTypeName(kind);
    // Name and channels are captured by value because the builder can run after this function has
    // returned. The name also serves as the picture's key, so it ties the kind to its sprite.
    return engine::Prefab(name, [name, channels](engine::GameObject& root) {
        W& weapon = AddWeapon<W>(root, channels);
        engine::GameObject& model = CreateChild(root, "Model");
        model.GetTransform().SetLocalPosition({kModelOffset, 0.0f, 0.0f});
        engine::SpriteRenderer& picture = model.AddComponent<engine::SpriteRenderer>(name);
        picture.SetSize(kWeaponSize);
        picture.SetSortingOrder(kWeaponOrder);
        model.AddComponent<engine::Animator>();
        engine::GameObject& muzzle = CreateChild(root, "Muzzle");
        muzzle.GetTransform().SetLocalPosition({kMuzzleOffset, 0.0f, 0.0f});
        weapon.SetBulletStartPoint(muzzle);
        if constexpr (std::is_same_v<W, Shotgun>) {
            // Compiled for the Shotgun alone, so the other firearm classes need no
            // SetBulletCasing.
            weapon.SetBulletCasing(CreateChild(root, "Casing").AddComponent<engine::ParticleSystem>());
        }
    });
}

template <class W>
engine::Prefab Melee(WeaponProjectileType kind, const WeaponChannels& channels,
                     const nlohmann::json& config) {
    const std::string name = WeaponProjectileTypeName(kind);
    // The look and the state table are made once, outside the builder, so a config that cannot be
    // read fails while the template is made and not when a weapon is spawned. Weapons built from
    // this prefab share one constant state table.
    const MeleeLook look = MeleeLook::FromJson(config, W::kDefaultAttacksAmount);
    const std::shared_ptr<const engine::AnimatorStateTable> states = AttackStates(look);
    return engine::Prefab(name, [name, channels, look, states](engine::GameObject& root) {
        W& weapon = AddWeapon<W>(root, channels);
        weapon.SetAttacksConfig(look.attacks);
        weapon.SetEnemyHitChannel(channels.enemyHit);

        engine::GameObject& model = CreateChild(root, "Model");
        model.GetTransform().SetLocalPosition({kModelOffset, 0.0f, 0.0f});
        engine::SpriteRenderer& picture = model.AddComponent<engine::SpriteRenderer>(name);
        picture.SetSize(kWeaponSize);
        picture.SetSortingOrder(kWeaponOrder);
        // Created before the swing pivot because the swing motion is given this animator further
        // down.
        engine::Animator& animator = model.AddComponent<engine::Animator>(states);
        model.AddComponent<MeleeAnimationTriggers>().SetWeapon(weapon);

        engine::GameObject& rootPoint = CreateChild(root, "AnimationRoot");
        MeleeSwingMotion& swing = rootPoint.AddComponent<MeleeSwingMotion>();
        swing.SetAnimator(animator);
        swing.SetArc(look.sweepDegrees);
        swing.SetAttackPrefix(look.attacks->AttackTriggerPrefix());
        // A child of the pivot and not of the root, so it is carried along as the pivot turns. Its
        // distance is the attack length, which keeps the swing picture and the start of thrown
        // bullets at the edge of the reach.
        engine::GameObject& leavePoint = CreateChild(rootPoint, "AnimationLeave");
        leavePoint.GetTransform().SetLocalPosition({look.attackLength, 0.0f, 0.0f});
        weapon.SetAnimationPoints(rootPoint, leavePoint);
        engine::SpriteRenderer& swingPicture =
            leavePoint.AddComponent<engine::SpriteRenderer>(name + "Swing");
        swingPicture.SetSize(kSwingSize);
        swingPicture.SetSortingLayerName(kSwingLayer);
        swing.SetSwingPicture(swingPicture);

        engine::GameObject& zoneObject = CreateChild(root, "AttackZone");
        zoneObject.SetTag(std::string(ColliderTags::ProjectileImitation));
        zoneObject.SetLayer(GamePhysicsLayers::Projectile);
        MeleeAttackZone& zone = zoneObject.AddComponent<MeleeAttackZone>();
        // Radius and offset are both half the attack length, so the circle runs from the weapon's
        // origin to the full reach: a length of 2 gives radius 1 centred at 1, covering 0 to 2.
        // Changing just one of them would shift the strike away from the tip.
        engine::CircleCollider2D& strike =
            zoneObject.AddComponent<engine::CircleCollider2D>(look.attackLength / 2.0f);
        strike.SetOffset({look.attackLength / 2.0f, 0.0f});
        strike.SetIsTrigger(true);
        zone.SetAttackCollider(strike);
        zone.SetAttackLength(look.attackLength);
        // The zone's own object is on the Projectile layer; this mask is separate and limits what
        // the attack looks for to enemies.
        zone.SetAttackLayerMask(engine::LayerMask::Layer(GamePhysicsLayers::Enemy));
        weapon.SetAttackZone(zone);
    });
}

template <class B> engine::Prefab BulletOf(WeaponProjectileType kind, const WeaponChannels& channels) {
    const std::string name = WeaponProjectileTypeName(kind) + "Bullet";
    return engine::Prefab(name, [kind, name, channels](engine::GameObject& root) {
        root.SetTag(std::string(ColliderTags::Projectile));
        root.SetLayer(GamePhysicsLayers::Projectile);
        engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
        // Without this and the frozen rotation, the physics body could bend the bullet's path or
        // spin its picture.
        body.SetGravityScale(0.0f);
        body.SetFreezeRotation(true);
        root.AddComponent<engine::CircleCollider2D>(kBulletRadius).SetIsTrigger(true);
        engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>(name);
        picture.SetSize(kBulletSize);
        picture.SetSortingLayerName(kBulletLayer);
        // Several kinds share one bullet class, so the component is told its kind, the key of the
        // bullet pools.
        B& bullet = root.AddComponent<B>(kind);
        bullet.SetEnemyHitChannel(channels.enemyHit);
        // The Shotgun's pellet measures its hit from the hero.
        if constexpr (std::is_same_v<B, ShotgunProjectileController>) {
            bullet.SetRunContext(channels.run);
        }
    });
}

} // namespace

engine::Prefab WeaponTemplates::Weapon(WeaponProjectileType kind, const WeaponChannels& channels,
                                       const nlohmann::json& config) {
    switch (kind) {
    case WeaponProjectileType::Pistol:
        return Firearm<Pistol>(kind, channels);
    case WeaponProjectileType::Rifle:
        return Firearm<Rifle>(kind, channels);
    case WeaponProjectileType::Shotgun:
        return Firearm<Shotgun>(kind, channels);
    case WeaponProjectileType::Sniper:
        return Firearm<Sniper>(kind, channels);
    case WeaponProjectileType::LightWhip:
        return Melee<LightWhip>(kind, channels, config);
    case WeaponProjectileType::Lopata:
        return Melee<Lopata>(kind, channels, config);
    }
    // Reached only by a value outside the six kinds, such as a cast integer; the result is an
    // empty prefab.
    return {};
}

engine::Prefab WeaponTemplates::Bullet(WeaponProjectileType kind, const WeaponChannels& channels) {
    switch (kind) {
    case WeaponProjectileType::Shotgun:
        return BulletOf<ShotgunProjectileController>(kind, channels);
    case WeaponProjectileType::Sniper:
        return BulletOf<SniperProjectileController>(kind, channels);
    // Covers Pistol and Rifle as well as both melee kinds, whose attacks can throw bullets. Unlike
    // Weapon, it also gives a value outside the enum a usable template.
    default:
        return BulletOf<ProjectileController>(kind, channels);
    }
}

ProjectilePoolSystem::WeaponTemplates WeaponTemplates::BulletTemplates(const WeaponChannels& channels) {
    ProjectilePoolSystem::WeaponTemplates templates;
    // Driven by the name table, so a new kind gets a bullet template only once it is listed there.
    for (const EnumNameEntry<WeaponProjectileType>& entry : EnumNames<WeaponProjectileType>::entries) {
        templates.Set(entry.value, Bullet(entry.value, channels));
    }
    return templates;
}

std::shared_ptr<WeaponWeaponSO> WeaponTemplates::LoadConfigs(const engine::Resources& assets,
                                                             const WeaponChannels& channels) {
    auto configs = std::make_shared<WeaponWeaponSO>();
    for (const EnumNameEntry<WeaponType>& entry : EnumNames<WeaponType>::entries) {
        // Matched by name because the two enums are ordered differently, so casting the number
        // would pick the wrong kind. A WeaponType name without a matching kind falls back to
        // Pistol.
        const WeaponProjectileType kind = WeaponProjectileTypeFromAssetName(entry.name);
        // The weapon's template reads its looks and melee attacks from the same file as its tuning.
        std::shared_ptr<WeaponSO> config =
            LoadDataFile<std::shared_ptr<WeaponSO>>(
                assets, WeaponSO::AssetPath(entry.name), WeaponSO::kLogOwner,
                [&](const nlohmann::json& json) {
                    // Runs inside the loader's callback, so a fault in the melee section is
                    // handled like one in the tuning and costs just this weapon.
                    engine::Prefab weaponTemplate = Weapon(kind, channels, json);
                    return WeaponSO::FromJson(entry.name, json, std::move(weaponTemplate));
                })
                .value_or(nullptr);
        if (config) {
            // Skipped weapons leave no gap, so a position in the list does not identify a weapon;
            // the stored type does.
            configs->weaponSO.push_back(WeaponsSO{entry.value, std::move(config)});
        }
    }
    return configs;
}

} // namespace vexium
