#include "enemies/bosses/BossKindTemplateParts.h"

#include "enemies/CreatureInitializeController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/bosses/BillyBossController.h"
#include "enemies/bosses/BossDeathAnimationHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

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

} // namespace

void BossKindTemplateParts::Add(const EnemyTemplate& enemyTemplate,
                                const EnemyKindParts::CommonParts& parts) {
    if (enemyTemplate.billyStats != nullptr) {
        AddBilly(enemyTemplate, parts);
    }
}

} // namespace vexium
