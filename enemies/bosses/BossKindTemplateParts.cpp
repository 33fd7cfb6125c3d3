#include "enemies/bosses/BossKindTemplateParts.h"

#include "enemies/CreatureInitializeController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/bosses/BillyBossController.h"
#include "enemies/bosses/BossDeathAnimationHandler.h"
#include "enemies/bosses/JellyBossController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace vexium {

namespace {

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
}

engine::GameObject& WarningSign(const EnemyKindParts::CommonParts& parts) {
    engine::GameObject& sign = Child(parts.root, "WarningSign");
    const float size = BossKindTemplateParts::WarningSignSize;
    sign.GetTransform().SetLocalPosition(
        {0.0f, parts.picture.Size().y / 2.0f + BossKindTemplateParts::WarningSignGap + size / 2.0f, 0.0f});
    engine::SpriteRenderer& picture = sign.AddComponent<engine::SpriteRenderer>("BossWarningSign");
    picture.SetSize({size, size});
    picture.SetSortingOrder(2);
    sign.SetActive(false);
    return sign;
}

// The controller joins the death sequence's stop list and, when it reads the life's stats, the
// parts that start each life.
void Register(BossControllerBase& controller, const EnemyKindParts::CommonParts& parts, bool initializes) {
    if (BossDeathAnimationHandler* const death = parts.root.GetComponent<BossDeathAnimationHandler>()) {
        death->AddBossController(controller);
    }
    if (initializes) {
        if (CreatureInitializeController* const initializer =
                parts.root.GetComponent<CreatureInitializeController>()) {
            initializer->AddInitializeController(engine::Ref<engine::Component>(controller));
        }
    }
}

void AddBilly(const EnemyTemplate& enemyTemplate, const EnemyKindParts::CommonParts& parts) {
    engine::CircleCollider2D* const body = parts.root.GetComponent<engine::CircleCollider2D>();
    if (parts.movement == nullptr || body == nullptr) {
        return;
    }
    BillyBossController& billy = parts.root.AddComponent<BillyBossController>();
    billy.SetStats(enemyTemplate.billyStats);
    billy.SetParts(parts.animator, *parts.movement, *body, parts.stats, WarningSign(parts));
    Register(billy, parts, true);
}

engine::ParticleSystem& Particles(engine::GameObject& root, const char* name, bool loop, float rate) {
    engine::ParticleSystem& particles = Child(root, name).AddComponent<engine::ParticleSystem>();
    particles.SetLoop(loop);
    particles.SetPlayOnAwake(false);
    particles.SetDuration(1.0f);
    particles.SetStartLifetime(0.8f);
    particles.SetEmissionRate(rate);
    particles.SetSortingOrder(1);
    return particles;
}

void AddJelly(const EnemyTemplate& enemyTemplate, const EnemyKindParts::CommonParts& parts) {
    engine::GameObject& root = parts.root;
    engine::GameObject& shield = Child(root, "Shield");
    engine::SpriteRenderer& shieldPicture = shield.AddComponent<engine::SpriteRenderer>("JellyShield");
    const float shieldSize = parts.picture.Size().x * BossKindTemplateParts::JellyShieldToPicture;
    shieldPicture.SetSize({shieldSize, shieldSize});
    shieldPicture.SetSortingOrder(1);
    shieldPicture.SetEnabled(false);
    engine::Animator& shieldAnimator = shield.AddComponent<engine::Animator>();
    engine::ParticleSystem& smoke = Particles(root, "JellySmoke", false, 40.0f);
    engine::ParticleSystem& passive = Particles(root, "JellyPassive", true, 6.0f);
    std::vector<engine::Ref<engine::GameObject>> spawnPoints;
    int index = 0;
    for (const engine::Vector2 offset : enemyTemplate.jellyStats->spawnPoints) {
        const std::string name = "SpawnPoint (" + std::to_string(index++) + ")";
        engine::GameObject& point = Child(root, name.c_str());
        point.GetTransform().SetLocalPosition({offset.x, offset.y, 0.0f});
        spawnPoints.emplace_back(point);
    }
    JellyBossController& jelly = root.AddComponent<JellyBossController>();
    jelly.SetStats(enemyTemplate.jellyStats);
    jelly.SetParts(parts.damageable, parts.animator, shieldAnimator, shieldPicture, smoke, passive,
                   std::move(spawnPoints));
    Register(jelly, parts, false);
}

} // namespace

void BossKindTemplateParts::Add(const EnemyTemplate& enemyTemplate,
                                const EnemyKindParts::CommonParts& parts) {
    if (enemyTemplate.jellyStats != nullptr) {
        AddJelly(enemyTemplate, parts);
    }
    if (enemyTemplate.billyStats != nullptr) {
        AddBilly(enemyTemplate, parts);
    }
}

} // namespace vexium
