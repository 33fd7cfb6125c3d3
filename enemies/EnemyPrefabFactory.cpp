#include "enemies/EnemyPrefabFactory.h"

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "enemies/CreatureInitializeController.h"
#include "enemies/DividorDamageable.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/EnemyVisualPartsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace vexium {

namespace {

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
}

EnemyDamageable& AddDamageable(engine::GameObject& hitBox, EnemyDamageableKind kind) {
    if (kind == EnemyDamageableKind::Dividor) {
        return hitBox.AddComponent<DividorDamageable>();
    }
    return hitBox.AddComponent<EnemyDamageable>();
}

} // namespace

engine::Prefab EnemyPrefabFactory::Make(const EnemyTemplate& enemyTemplate, const EnemyChannels& channels) {
    return engine::Prefab(std::string(enemyTemplate.sprite), [enemyTemplate,
                                                              channels](engine::GameObject& root) {
        root.GetTransform().SetLocalScale(engine::Vector3{enemyTemplate.scale, enemyTemplate.scale, 1.0f});
        engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);

        EnemyStatsController& stats = root.AddComponent<EnemyStatsController>();
        stats.SetEnemyStatsSO(enemyTemplate.stats);
        EnemyVisualPartsContainer& visualParts = root.AddComponent<EnemyVisualPartsContainer>();
        CreatureInitializeController& initializer = root.AddComponent<CreatureInitializeController>();
        EnemyController& controller = root.AddComponent<EnemyController>();
        controller.SetEnemyType(enemyTemplate.enemyType);

        engine::GameObject& picture = Child(root, "Body");
        engine::SpriteRenderer& sprite = picture.AddComponent<engine::SpriteRenderer>(enemyTemplate.sprite);
        engine::Animator& animator = picture.AddComponent<engine::Animator>();
        visualParts.SetVisualParts({engine::Ref<engine::SpriteRenderer>(sprite)});

        engine::GameObject& hitBox = Child(root, "HitBox");
        hitBox.SetTag(std::string(ColliderTags::Enemy));
        hitBox.SetLayer(GamePhysicsLayers::Enemy);
        engine::CircleCollider2D& collider =
            hitBox.AddComponent<engine::CircleCollider2D>(enemyTemplate.colliderRadius);
        collider.SetIsTrigger(true);
        EnemyDamageable& damageable = AddDamageable(hitBox, enemyTemplate.damageable);
        damageable.SetTemplateFlags(enemyTemplate.isBoss, enemyTemplate.isMiniBoss, enemyTemplate.isElite);
        damageable.SetDamageType(enemyTemplate.damageType);
        damageable.SetUnavailableToKillByEvents(enemyTemplate.unavailableToKillByEvents);
        damageable.SetEnemyDiedChannel(channels.enemyDied);
        damageable.SetEventWorldTextChannel(channels.eventWorldText);
        damageable.SetBossBarChannel(channels.bossBarEvent);

        engine::GameObject& spotlight = Child(root, "Spotlight");
        spotlight.AddComponent<engine::SpriteRenderer>("Spotlight").SetSortingOrder(-1);
        damageable.SetSpotlightAnimator(&spotlight.AddComponent<engine::Animator>());
        spotlight.SetActive(false);

        engine::GameObject* eliteBar = nullptr;
        if (enemyTemplate.isElite) {
            eliteBar = &Child(root, "EliteHpBar");
            eliteBar->GetTransform().SetLocalPosition(
                engine::Vector3{0.0f, enemyTemplate.colliderRadius + 0.25f, 0.0f});
            eliteBar->AddComponent<engine::SpriteRenderer>("EliteHpBar").SetSortingOrder(1);
        }
        damageable.SetParts(&stats, &controller, &animator, &collider, eliteBar);

        initializer.SetInitializeControllers(
            {engine::Ref<engine::Component>(stats), engine::Ref<engine::Component>(damageable)});
        controller.SetParts(&initializer, &stats, &visualParts, &damageable);
    });
}

} // namespace vexium
