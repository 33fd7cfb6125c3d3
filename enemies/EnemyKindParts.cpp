#include "enemies/EnemyKindParts.h"

#include "enemies/EnemyPartRegistry.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "core/channels/EnemyShootChannels.h"
#include "core/physics/GamePhysicsLayers.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/bosses/BossDeathAnimationHandler.h"
#include "enemies/bosses/BossDeathArt.h"
#include "enemies/kinds/BobbyAnimatorControl.h"
#include "enemies/kinds/BobbyAttackControl.h"
#include "enemies/kinds/BobbyDeathHandler.h"
#include "enemies/kinds/BobbyExplosionControl.h"
#include "enemies/kinds/BobbyPhysicsInteractionProvider.h"
#include "enemies/kinds/ChargerCollisionsTrigger.h"
#include "enemies/kinds/ChargerController.h"
#include "enemies/kinds/ChargerRadiusController.h"
#include "enemies/kinds/CorpoEliteController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/pablo/PabloController.h"
#include "enemies/projectiles/EnemyProjectileTemplates.h"
#include "enemies/shared/CreatureInitializeController.h"
#include "enemies/shooters/ArtyController.h"
#include "enemies/shooters/CraigController.h"
#include "enemies/shooters/ElitePolicemanController.h"
#include "enemies/shooters/JellybeanController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace vexium {

namespace {

// World units: the charger's warning sign, over its picture.
constexpr float kWarningSignSize = 0.6f;
constexpr float kWarningSignGap = 0.35f;

// World units: a shooter's warning sign floats over the picture (and its elite bar).
constexpr float kShooterSignGap = 0.35f;
constexpr float kShooterSignSize = 0.4f;

// The sign over a shooter's picture, hidden until a shot is coming.
engine::GameObject& WarningSign(engine::GameObject& root, float pictureSize) {
    engine::GameObject& sign = CreateChild(root, "WarningSign");
    sign.GetTransform().SetLocalPosition(
        engine::Vector3{0.0f, pictureSize / 2.0f + kShooterSignGap + kShooterSignSize / 2.0f, 0.0f});
    engine::SpriteRenderer& picture = sign.AddComponent<engine::SpriteRenderer>("WarningSign");
    picture.SetSize(engine::Vector2{kShooterSignSize, kShooterSignSize});
    picture.SetSortingOrder(2);
    sign.SetActive(false);
    return sign;
}

template <class Kind> WarnedShooter& AddShooterKind(engine::GameObject& root) {
    return root.AddComponent<Kind>();
}

WarnedShooter& AddShooterOf(EnemyShooterKind kind, engine::GameObject& root) {
    switch (kind) {
    case EnemyShooterKind::Arty:
        return AddShooterKind<ArtyController>(root);
    case EnemyShooterKind::Craig:
        return AddShooterKind<CraigController>(root);
    case EnemyShooterKind::Jellybean:
        return AddShooterKind<JellybeanController>(root);
    case EnemyShooterKind::ElitePoliceman:
    case EnemyShooterKind::None:
        break;
    }
    return AddShooterKind<ElitePolicemanController>(root);
}

} // namespace

void EnemyKindParts::AddShooter(const EnemyTemplate& enemyTemplate, const CommonParts& parts) {
    const EnemyShooterTemplate& shooter = enemyTemplate.shooter;
    if (shooter.kind == EnemyShooterKind::None) {
        return;
    }
    engine::GameObject& root = parts.root;
    engine::GameObject& sign = WarningSign(root, parts.picture.Size().y);
    WarnedShooter& cycle = AddShooterOf(shooter.kind, root);
    WarnedShooter::Parts shooterParts;
    shooterParts.warningSign = &sign;
    shooterParts.animator = &parts.animator;
    shooterParts.movement = parts.movement;
    shooterParts.body = &parts.body;
    cycle.SetParts(shooterParts);
    const float shotsPeriod =
        shooter.jellybeanStats ? shooter.jellybeanStats->shootInterval : JellybeanStatsSO{}.shootInterval;
    cycle.SetRow(shooter.row, shooter.row.PauseSeconds(shooter.shootRate, shotsPeriod));
    if (parts.shootChannels != nullptr) {
        cycle.SetShootChannels(*parts.shootChannels);
    }
    cycle.SetIsElite(enemyTemplate.isElite);
    if (shooter.projectile) {
        cycle.SetDefinedProjectile(
            std::make_shared<const engine::Prefab>(EnemyProjectileTemplates::Defined(shooter.projectile)));
    }
    cycle.SetRunContext(parts.run);
}

// The search circle is not a physics shape of its own: only its place and radius count.
void EnemyKindParts::AddPablo(const EnemyTemplate& enemyTemplate, const CommonParts& parts) {
    if (!enemyTemplate.pabloRadiusStats) {
        return;
    }
    engine::GameObject& root = parts.root;
    engine::GameObject& aura = CreateChild(root, "PabloAura");
    engine::CircleCollider2D& rangeCollider = aura.AddComponent<engine::CircleCollider2D>();
    rangeCollider.SetIsTrigger(true);
    rangeCollider.SetEnabled(false);
    engine::GameObject& range = CreateChild(root, "PabloRange");
    engine::SpriteRenderer& circle = range.AddComponent<engine::SpriteRenderer>("PabloRange");
    // Two units across at scale 1, so the scale the radius gives it draws the circle.
    circle.SetSize(engine::Vector2{2.0f, 2.0f});
    circle.SetSortingOrder(-2);
    root.AddComponent<PabloController>().SetParts(enemyTemplate.pabloRadiusStats, parts.damageable,
                                                  rangeCollider, range);
}

void EnemyKindParts::AddBossDeath(const EnemyTemplate& enemyTemplate, const CommonParts& parts) {
    if (!enemyTemplate.deathObjectDestroyDelay || !(enemyTemplate.isBoss || enemyTemplate.isMiniBoss)) {
        return;
    }
    BossDeathAnimationHandler& bossDeath = parts.root.AddComponent<BossDeathAnimationHandler>();
    bossDeath.SetDeathObjectDestroyDelay(*enemyTemplate.deathObjectDestroyDelay);
    bossDeath.SetParts(parts.animator, parts.damageable, parts.movement, nullptr);
    parts.damageable.SetBossDeath(&bossDeath);
    parts.animator.SetStateTable(BossDeathArt::StateTable());
    parts.animator.GetGameObject().AddComponent<AnimatorDrivenLook>().SetParts(parts.animator, parts.picture,
                                                                               BossDeathArt::Look());
}

void EnemyKindParts::AddCorpo(const EnemyTemplate& enemyTemplate, const CommonParts& parts) {
    if (!enemyTemplate.corpo || parts.movement == nullptr) {
        return;
    }
    CorpoEliteController& corpo = parts.root.AddComponent<CorpoEliteController>();
    corpo.SetParts(*parts.movement, parts.animator, parts.stats);
    corpo.SetSettings(enemyTemplate.corpo);
    corpo.SetRunContext(parts.run);
    // After the stats, so each life reads its own walking speed.
    parts.initializer.AddInitializeController(corpo);
}

void EnemyKindParts::AddCharger(const EnemyTemplate& enemyTemplate, const CommonParts& parts) {
    if (!enemyTemplate.charger) {
        return;
    }
    engine::World& world = parts.root.GetWorld();
    engine::GameObject& warningSign = world.CreateGameObject("ChargeWarning", &parts.root.GetTransform());
    const engine::Vector2 pictureSize = parts.picture.Size();
    warningSign.GetTransform().SetLocalPosition(
        engine::Vector3{0.0f, pictureSize.y / 2.0f + kWarningSignGap, 0.0f});
    engine::SpriteRenderer& sign = warningSign.AddComponent<engine::SpriteRenderer>("ChargeWarning");
    sign.SetSize(engine::Vector2{kWarningSignSize, kWarningSignSize});
    sign.SetSortingOrder(2);
    warningSign.SetActive(false);

    ChargerController& charger = parts.root.AddComponent<ChargerController>();
    ChargerController::Parts chargerParts;
    chargerParts.stats = enemyTemplate.charger->stats;
    chargerParts.movementController = parts.movement;
    chargerParts.damageable = &parts.damageable;
    chargerParts.animator = &parts.animator;
    chargerParts.rb = &parts.body;
    // The solid body: what walls stop and obstacles are let through.
    chargerParts.col = parts.root.GetComponent<engine::CircleCollider2D>();
    chargerParts.warningSign = &warningSign;
    charger.SetParts(chargerParts);
    charger.SetRunContext(parts.run);
    parts.root.AddComponent<ChargerCollisionsTrigger>().SetChargerController(charger);
    parts.initializer.AddInitializeController(charger);

    // On a layer the hero's bullets fly through.
    engine::GameObject& zone = world.CreateGameObject("ChargeZone", &parts.root.GetTransform());
    zone.SetLayer(GamePhysicsLayers::LocationArea);
    zone.AddComponent<engine::CircleCollider2D>(enemyTemplate.charger->chargeZoneRadius).SetIsTrigger(true);
    zone.AddComponent<ChargerRadiusController>().SetChargerController(charger);
}

void EnemyKindParts::AddBobby(const EnemyTemplate& enemyTemplate, const CommonParts& parts) {
    if (!enemyTemplate.bobby) {
        return;
    }
    const BobbyKindSettings& settings = *enemyTemplate.bobby;
    engine::GameObject& humpPoint =
        parts.root.GetWorld().CreateGameObject("HumpPoint", &parts.root.GetTransform());
    humpPoint.GetTransform().SetLocalPosition(
        engine::Vector3{settings.humpPoint.x, settings.humpPoint.y, 0.0f});

    BobbyExplosionControl& explosion = parts.root.AddComponent<BobbyExplosionControl>();
    explosion.SetParts(&parts.damageable, settings.explosionVisualTemplate);
    explosion.SetRunContext(parts.run);
    BobbyAnimatorControl& look = parts.root.AddComponent<BobbyAnimatorControl>();
    look.SetAnimator(parts.animator);
    BobbyDeathHandler& death = parts.root.AddComponent<BobbyDeathHandler>();
    death.SetParts(settings.humpTemplate, humpPoint);
    death.SetRunContext(parts.run);
    // The hit box is the trigger the hero touches.
    BobbyPhysicsInteractionProvider& touch =
        parts.damageable.GetGameObject().AddComponent<BobbyPhysicsInteractionProvider>();

    BobbyAttackControl::Parts attackParts;
    attackParts.bobbyAttackConfig = settings.attackConfig;
    attackParts.bobbyExplosionControl = &explosion;
    attackParts.bobbyPhysicsInteractionProvider = &touch;
    attackParts.enemyMovementController = parts.movement;
    attackParts.enemyDamageable = &parts.damageable;
    attackParts.bobbyAnimatorControl = &look;
    attackParts.deathHandler = &death;
    parts.root.AddComponent<BobbyAttackControl>().SetParts(attackParts);
}

void EnemyKindParts::Add(const EnemyTemplate& enemyTemplate, const CommonParts& parts) {
    for (const EnemyPartRegistry::Entry& entry : EnemyPartRegistry::Entries()) {
        if (enemyTemplate.HasPart(entry.name)) {
            entry.build(enemyTemplate, parts);
        }
    }
}

} // namespace vexium
