/*
 * Reads a Himera's section of an enemy kind and fits the boss's parts onto an enemy object.
 * FromJson rejects a section without attack positions and leaves the shots' tuning at its default;
 * Add turns the positions into children of the boss and hands them, with the tuning, to the
 * shooting controller.
 */
#include "enemies/bosses/HimeraTemplateParts.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "enemies/bosses/BossDeathAnimationHandler.h"
#include "enemies/bosses/BossTemplateReading.h"
#include "enemies/bosses/HimeraBossController.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"

namespace vexium {

HimeraBossTemplate HimeraTemplateParts::FromJson(const engine::JsonValue& root) {
    HimeraBossTemplate himera;
    himera.projectileType = JsonEnumField<EnemyProjectileType>(root["projectile"]);
    for (const engine::JsonValue& point : root["attackPositions"].Elements()) {
        himera.attackPositions.push_back(boss_template::Point(point));
    }
    if (himera.attackPositions.empty()) {
        root["attackPositions"].Fail("a Himera shoots from at least one place");
    }
    return himera;
}

void HimeraTemplateParts::Add(const HimeraBossTemplate& himera, const EnemyKindParts::CommonParts& parts) {
    engine::GameObject& root = parts.root;
    parts.body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    std::vector<engine::Ref<engine::GameObject>> attackPositions;
    for (const engine::Vector2 point : himera.attackPositions) {
        // Child positions are local, so they follow the boss: point (-1, 1) on an unturned,
        // unscaled boss at (5, 3) lies at (4, 4).
        engine::GameObject& position = CreateChild(root, "AttackPosition");
        position.GetTransform().SetLocalPosition(engine::Vector3{point.x, point.y, 0.0f});
        attackPositions.emplace_back(&position);
    }
    HimeraBossController& controller = root.AddComponent<HimeraBossController>();
    controller.SetParts(himera.projectileType, himera.stats, &parts.animator, std::move(attackPositions));
    controller.SetRunContext(parts.run);
    // The handler is found only if it is already on the root, so it has to be added before this
    // call.
    if (BossDeathAnimationHandler* const death = root.GetComponent<BossDeathAnimationHandler>()) {
        death->AddBossController(controller);
    }
}

} // namespace vexium
