#include "weapons/WeaponTemplates.h"

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "data/weapons/WeaponType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/Pistol.h"
#include "weapons/ProjectileController.h"
#include "weapons/WeaponSO.h"
#include "weapons/WeaponStatsController.h"

#include <string>

namespace vexium {

namespace {

constexpr float kBulletRadius = 0.08f;
constexpr engine::Vector2 kWeaponSize{0.6f, 0.25f};
constexpr engine::Vector2 kBulletSize{0.18f, 0.18f};
constexpr float kMuzzleOffset = 0.35f;

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
}

template <class W> engine::Prefab WeaponOf(WeaponProjectileType kind, const WeaponChannels& channels) {
    const std::string name = WeaponProjectileTypeName(kind);
    return engine::Prefab(name, [name, channels](engine::GameObject& root) {
        W& weapon = root.AddComponent<W>();
        root.AddComponent<WeaponStatsController>();
        weapon.SetCooldownChannel(channels.wpCooldown);
        weapon.SetFireProjectileChannel(channels.fireProjectile);

        engine::GameObject& model = Child(root, "Model");
        model.AddComponent<engine::SpriteRenderer>(name).SetSize(kWeaponSize);
        model.AddComponent<engine::Animator>();

        engine::GameObject& muzzle = Child(root, "Muzzle");
        muzzle.GetTransform().SetLocalPosition({kMuzzleOffset, 0.0f, 0.0f});
        weapon.SetBulletStartPoint(muzzle);
    });
}

} // namespace

engine::Prefab WeaponTemplates::Weapon(WeaponProjectileType kind, const WeaponChannels& channels) {
    switch (kind) {
    case WeaponProjectileType::Pistol:
        return WeaponOf<Pistol>(kind, channels);
    default:
        return {};
    }
}

engine::Prefab WeaponTemplates::Bullet(WeaponProjectileType kind, const WeaponChannels& channels) {
    const std::string name = WeaponProjectileTypeName(kind) + "Bullet";
    return engine::Prefab(name, [kind, name, channels](engine::GameObject& root) {
        root.SetTag(std::string(ColliderTags::Projectile));
        root.SetLayer(GamePhysicsLayers::Projectile);
        engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0.0f);
        body.SetFreezeRotation(true);
        root.AddComponent<engine::CircleCollider2D>(kBulletRadius).SetIsTrigger(true);
        root.AddComponent<engine::SpriteRenderer>(name).SetSize(kBulletSize);
        root.AddComponent<ProjectileController>(kind).SetEnemyHitChannel(channels.enemyHit);
    });
}

ProjectilePoolSystem::WeaponTemplates WeaponTemplates::BulletTemplates(const WeaponChannels& channels) {
    ProjectilePoolSystem::WeaponTemplates templates;
    for (const EnumNameEntry<WeaponProjectileType>& entry : EnumNames<WeaponProjectileType>::entries) {
        templates.Set(entry.value, Bullet(entry.value, channels));
    }
    return templates;
}

std::shared_ptr<WeaponWeaponSO> WeaponTemplates::LoadConfigs(const engine::Resources& assets,
                                                             const WeaponChannels& channels) {
    auto configs = std::make_shared<WeaponWeaponSO>();
    for (const EnumNameEntry<WeaponType>& entry : EnumNames<WeaponType>::entries) {
        const WeaponProjectileType kind = WeaponProjectileTypeFromAssetName(entry.name);
        if (std::shared_ptr<WeaponSO> config = WeaponSO::Load(assets, entry.name, Weapon(kind, channels))) {
            configs->weaponSO.push_back(WeaponsSO{entry.value, std::move(config)});
        }
    }
    return configs;
}

} // namespace vexium
