/*
 * Turns the boss's JSON section into a VasiliyBossTemplate and builds the matching components on
 * an enemy's root object. Add creates the catapult child and the sorting group first, because the
 * controller's parts refer to them, then attaches the controller and registers it with the death
 * handler.
 */
#include "enemies/bosses/VasiliyTemplateParts.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/bosses/BossDeathAnimationHandler.h"
#include "enemies/bosses/BossTemplateReading.h"
#include "enemies/bosses/VasiliyController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SortingGroup.h"

namespace vexium {

// The stats member keeps its default here; a caller wanting other tuning has to set it before Add,
// which passes the pointer on to the controller.
VasiliyBossTemplate VasiliyTemplateParts::FromJson(const engine::JsonValue& root) {
    VasiliyBossTemplate vasiliy;
    vasiliy.projectileType = JsonEnumField<EnemyProjectileType>(root["projectile"]);
    vasiliy.landingType = JsonEnumField<EnemyProjectileType>(root["landing"]);
    vasiliy.catapultPoint = boss_template::Point(root["catapultPoint"]);
    return vasiliy;
}

void VasiliyTemplateParts::Add(const VasiliyBossTemplate& vasiliy, const EnemyKindParts::CommonParts& parts) {
    engine::GameObject& root = parts.root;
    parts.body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::GameObject& catapult = CreateChild(root, "Catapult");
    catapult.GetTransform().SetLocalPosition(
        engine::Vector3{vasiliy.catapultPoint.x, vasiliy.catapultPoint.y, 0.0f});
    engine::SortingGroup& group =
        root.AddComponent<engine::SortingGroup>(VasiliyController::DefaultSortingOrder);

    VasiliyController::Parts controllerParts;
    controllerParts.enemyProjectileType = vasiliy.projectileType;
    controllerParts.boulderLandingType = vasiliy.landingType;
    controllerParts.vasiliyStats = vasiliy.stats;
    controllerParts.catapultStartPoint.Reset(&catapult);
    controllerParts.animator.Reset(&parts.animator);
    controllerParts.damageable.Reset(&parts.damageable);
    controllerParts.stats.Reset(&parts.stats);
    controllerParts.sortingGroup.Reset(&group);
    // Looked up rather than created, so the circle must already be on the root; without one the
    // reference is empty and the controller skips its collider switching.
    controllerParts.col2D.Reset(root.GetComponent<engine::CircleCollider2D>());
    VasiliyController& controller = root.AddComponent<VasiliyController>();
    controller.SetParts(std::move(controllerParts));
    controller.SetRunContext(parts.run);
    // Found only when the handler was added to the root beforehand; otherwise the controller is
    // not registered with it.
    if (BossDeathAnimationHandler* const death = root.GetComponent<BossDeathAnimationHandler>()) {
        death->AddBossController(controller);
    }
}

} // namespace vexium
