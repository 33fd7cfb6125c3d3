/*
 * Assembles a Bazooka on an enemy template whose common parts already exist. It first creates the
 * hidden child objects, then adds the components in order of dependence: the aim and the dash come
 * before the two charges that use them, and the charges before the attack control that picks them
 * by type. At the end the finished parts are handed to the controller and, where there is one, to
 * the death animation handler. The tuning comes from the template's Bazooka stats, and the run
 * context is passed on to the parts that need it.
 */
#include "enemies/bosses/BazookaTemplateParts.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "enemies/bosses/BazookaAttackControl.h"
#include "enemies/bosses/BazookaBodyAnimator.h"
#include "enemies/bosses/BazookaChargePreparationAnimator.h"
#include "enemies/bosses/BazookaController.h"
#include "enemies/bosses/BazookaDamageable.h"
#include "enemies/bosses/BazookaDashAttack.h"
#include "enemies/bosses/BazookaMovementController.h"
#include "enemies/bosses/BazookaStatsSo.h"
#include "enemies/bosses/BossDeathAnimationHandler.h"
#include "enemies/bosses/ChargeAttackProcessControl.h"
#include "enemies/bosses/ChargeAttackWallTouchProvider.h"
#include "enemies/bosses/UniqueAttacksControl.h"
#include "enemies/bosses/UniqueAttacksSettingsSo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace vexium {

// Works on a template that has Bazooka stats, a BazookaController on its root and a
// BazookaDamageable as its damage intake. The check comes before any change, so a template lacking
// one of these is left as it was.
void BazookaTemplateParts::Add(const EnemyTemplate& enemyTemplate, const EnemyKindParts::CommonParts& parts) {
    const std::shared_ptr<const BazookaStatsSo> stats = enemyTemplate.bazookaStats;
    BazookaController* const controller = parts.root.GetComponent<BazookaController>();
    auto* const damageable = dynamic_cast<BazookaDamageable*>(&parts.damageable);
    if (stats == nullptr || controller == nullptr || damageable == nullptr) {
        return;
    }
    engine::GameObject& root = parts.root;
    root.SetTag(Tag);
    const float pictureHeight = parts.picture.Size().y;

    // The arrow's pivot is the Bazooka's centre: growing its height grows the picture forward.
    engine::GameObject& arrow = CreateChild(root, "ChargeArrow");
    // A height of zero flattens the child picture too, since children inherit the scale; the arrow
    // has no visible length until its y scale grows.
    arrow.GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    engine::GameObject& arrowPicture = CreateChild(arrow, "ChargeArrowPicture");
    // The picture's centre sits half its length ahead of the pivot, so its near end stays on the
    // Bazooka at any scale. At y scale 1 the picture spans 0 to 3 units, and at 0.5 it spans 0 to
    // 1.5.
    arrowPicture.GetTransform().SetLocalPosition({0.0f, ArrowLength / 2.0f, 0.0f});
    engine::SpriteRenderer& arrowSprite =
        arrowPicture.AddComponent<engine::SpriteRenderer>("BazookaChargeArrow");
    arrowSprite.SetSize({ArrowWidth, ArrowLength});
    arrowSprite.SetSortingOrder(-1);
    arrow.SetActive(false);

    engine::GameObject& warning = CreateChild(root, "WarningSign");
    // Measured from the Bazooka's centre: a picture 2 units high puts the sign at 2 / 2 + 0.3 =
    // 1.3 units up.
    warning.GetTransform().SetLocalPosition({0.0f, pictureHeight / 2.0f + WarningGap, 0.0f});
    warning.AddComponent<engine::SpriteRenderer>("BazookaWarning").SetSortingOrder(2);
    warning.SetActive(false);

    // Handed to the movement below, which hides it again at each reset.
    engine::GameObject& path = CreateChild(root, "PathToTarget");
    path.SetActive(false);

    auto uniqueAttacksSettings = std::make_shared<UniqueAttacksSettingsSo>();
    // Not to be confused with attackCheckDelay further down: this one paces the cooldown
    // count-down, the other the search for a ready attack.
    uniqueAttacksSettings->attacksCheckDelay = stats->attacksCheckDelay;
    UniqueAttacksControl& uniqueAttacks = root.AddComponent<UniqueAttacksControl>();
    uniqueAttacks.SetUniqueAttacksSettings(std::move(uniqueAttacksSettings));

    BazookaBodyAnimator& body = root.AddComponent<BazookaBodyAnimator>();
    body.SetParts(&parts.animator, warning);

    BazookaChargePreparationAnimator& aim = root.AddComponent<BazookaChargePreparationAnimator>();
    aim.SetParts(parts.body, arrow, &parts.picture);
    aim.SetRunContext(parts.run);

    // One wall touch provider and one dash serve both charges, so the shake and the longest dash
    // time are set once here for the two of them.
    ChargeAttackWallTouchProvider& touches = root.AddComponent<ChargeAttackWallTouchProvider>();
    ChargeAttackProcessControl& dash = root.AddComponent<ChargeAttackProcessControl>();
    dash.SetParts(touches, &parts.picture, parts.body, parts.cameraShake, stats->cameraShakeConfig);
    dash.SetMaxDashSeconds(stats->ChargeMaxDuration());

    BazookaChargeAttack& charge = root.AddComponent<BazookaChargeAttack>();
    BazookaFastChargeAttack& fastCharge = root.AddComponent<BazookaFastChargeAttack>();
    BazookaAttackControl::AttacksControls attacks;
    // The casts give both pointers the same type, without which the braced list could not be
    // looped over.
    for (BazookaDashAttack* const attack :
         {static_cast<BazookaDashAttack*>(&charge), static_cast<BazookaDashAttack*>(&fastCharge)}) {
        attack->SetParts(aim, dash);
        attack->SetOverrideTouchDamage(true);
        // Each charge is filed under the type it reports itself, so the two must report different
        // types to both stay in the map.
        attacks.Set(attack->GetAttackType(), engine::Ref<BazookaUniqueAttackBase>(attack));
    }

    BazookaAttackControl& attackControl = root.AddComponent<BazookaAttackControl>();
    attackControl.SetRunContext(parts.run);
    auto attackSettings = std::make_shared<BazookaAttackSettingsSo>();
    attackSettings->attackCheckDelay = stats->attackCheckDelay;
    attackControl.SetBazookaAttackSettings(std::move(attackSettings));
    // The map is moved away here, so the charges must have been entered before this point.
    attackControl.SetBazookaAttacksControls(std::move(attacks));

    BazookaMovementController& movement = root.AddComponent<BazookaMovementController>();
    movement.SetParts(parts.body, *damageable, path, &parts.picture);
    movement.SetRunContext(parts.run);

    BazookaController::BazookaParts own;
    own.bazookaStats = stats;
    own.uniqueAttacksControl = uniqueAttacks;
    own.bazookaDamageable = *damageable;
    own.bazookaAttackControl = attackControl;
    own.bazookaMovementController = movement;
    own.bazookaBodyAnimator = body;
    // The controller receives its parts in one bundle, so a part added to BazookaParts must be
    // filled in above this call.
    controller->SetBazookaParts(std::move(own));

    // The handler is optional. It comes last because it refers to the movement, the dash, the
    // attack control and the aim created above.
    if (BossDeathAnimationHandler* const death = root.GetComponent<BossDeathAnimationHandler>()) {
        BossDeathAnimationHandler::BazookaParts stopped;
        stopped.bazookaMovement = movement;
        stopped.bazookaDamageable = *damageable;
        stopped.bazookaAttack = dash;
        stopped.bazookaAttackControl = attackControl;
        stopped.bazookaAim = aim;
        death->SetBazookaParts(std::move(stopped), uniqueAttacks);
    }
}

} // namespace vexium
