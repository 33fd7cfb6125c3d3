/*
 * Adds to an enemy template's root the child objects and the controller that one kind of boss
 * needs. Each Add method gives the controller its stats, run context and parts, then registers it
 * with the components that stop it at death or start it for each life. The common parts must
 * already be on the root, and the template must hold the stats of the boss being added.
 */
#include "enemies/bosses/BossKindTemplateParts.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "enemies/EnemyDamageable.h"
#include "enemies/bosses/BillyBossController.h"
#include "enemies/bosses/BossDeathAnimationHandler.h"
#include "enemies/bosses/DickerBossController.h"
#include "enemies/bosses/JellyBossController.h"
#include "enemies/bosses/MassBossController.h"
#include "enemies/bosses/MassBossZones.h"
#include "enemies/shared/CreatureInitializeController.h"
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

// The sign's centre lies above the picture by half the picture's height, the gap and half the
// sign. A picture 2 high, a gap of 0.2 and a sign of 0.6 would put it at 1 + 0.2 + 0.3 = 1.5.
engine::GameObject& WarningSign(const EnemyKindParts::CommonParts& parts) {
    engine::GameObject& sign = CreateChild(parts.root, "WarningSign");
    const float size = BossKindTemplateParts::WarningSignSize;
    sign.GetTransform().SetLocalPosition(
        {0.0f, parts.picture.Size().y / 2.0f + BossKindTemplateParts::WarningSignGap + size / 2.0f, 0.0f});
    engine::SpriteRenderer& picture = sign.AddComponent<engine::SpriteRenderer>("BossWarningSign");
    picture.SetSize({size, size});
    picture.SetSortingOrder(2);
    // Hidden from the start; the controller that receives the sign has to activate it to show it.
    sign.SetActive(false);
    return sign;
}

// The controller joins the death sequence's stop list and, when it reads the life's stats, the
// parts that start each life.
void Register(BossControllerBase& controller, const EnemyKindParts::CommonParts& parts, bool initializes) {
    // Both components are looked up on the root, so they must be added before the boss parts. If
    // one is absent, that registration is skipped without an error.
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

} // namespace

void BossKindTemplateParts::AddBilly(const EnemyTemplate& enemyTemplate,
                                     const EnemyKindParts::CommonParts& parts) {
    // Looked up before anything is added, so a root without movement or a circle body gets neither
    // controller nor sign.
    engine::CircleCollider2D* const body = parts.root.GetComponent<engine::CircleCollider2D>();
    if (parts.movement == nullptr || body == nullptr) {
        return;
    }
    BillyBossController& billy = parts.root.AddComponent<BillyBossController>();
    billy.SetStats(enemyTemplate.billyStats);
    billy.SetRunContext(parts.run);
    billy.SetParts(parts.animator, *parts.movement, *body, parts.stats, WarningSign(parts));
    Register(billy, parts, true);
}

namespace {

// Play on awake is off, so the particles wait until they are played. At a lifetime of 0.8 seconds,
// a rate of 40 keeps about 32 alive at once and a rate of 6 about 5.
engine::ParticleSystem& Particles(engine::GameObject& root, const char* name, bool loop, float rate) {
    engine::ParticleSystem& particles = CreateChild(root, name).AddComponent<engine::ParticleSystem>();
    particles.SetLoop(loop);
    particles.SetPlayOnAwake(false);
    particles.SetDuration(1.0f);
    particles.SetStartLifetime(0.8f);
    particles.SetEmissionRate(rate);
    particles.SetSortingOrder(1);
    return particles;
}

// The zones are triggers on the root's body, seen only by the hero's collider.
engine::CircleCollider2D& Zone(engine::GameObject& root, const char* name, float radius) {
    // Each zone has a child object of its own, so a radius controller can be put beside its
    // circle, apart from the root's body collider.
    engine::CircleCollider2D& zone = CreateChild(root, name).AddComponent<engine::CircleCollider2D>(radius);
    zone.SetIsTrigger(true);
    return zone;
}

} // namespace

void BossKindTemplateParts::AddMass(const EnemyTemplate& enemyTemplate,
                                    const EnemyKindParts::CommonParts& parts) {
    engine::CircleCollider2D* const body = parts.root.GetComponent<engine::CircleCollider2D>();
    if (parts.movement == nullptr || body == nullptr) {
        return;
    }
    // Dereferenced without a check, so this may be called only for a template whose mass section
    // was read. The zone radii are taken from it here, when the parts are built.
    const MassBossStatsSO& stats = *enemyTemplate.massStats;
    MassBossController& mass = parts.root.AddComponent<MassBossController>();
    mass.SetStats(enemyTemplate.massStats);
    mass.SetRunContext(parts.run);
    mass.SetParts(parts.animator, parts.stats, *parts.movement, *body);
    engine::CircleCollider2D& run = Zone(parts.root, "RunZone", stats.runZoneRadius);
    MassBossRunRadiusController& runRadius = run.GetGameObject().AddComponent<MassBossRunRadiusController>();
    // This controller is handed its own collider and the run as well as the boss, while the charge
    // zone's controller needs only the boss.
    runRadius.SetParts(mass, run);
    runRadius.SetRunContext(parts.run);
    engine::CircleCollider2D& charge = Zone(parts.root, "ChargeZone", stats.chargeZoneRadius);
    charge.GetGameObject().AddComponent<MassBossChargeRadiusController>().SetMassBossController(mass);
    Register(mass, parts, true);
}

void BossKindTemplateParts::AddJelly(const EnemyTemplate& enemyTemplate,
                                     const EnemyKindParts::CommonParts& parts) {
    engine::GameObject& root = parts.root;
    engine::GameObject& shield = CreateChild(root, "Shield");
    engine::SpriteRenderer& shieldPicture = shield.AddComponent<engine::SpriteRenderer>("JellyShield");
    // The shield is a square sized from the picture's width alone: a picture 2 wide with a ratio
    // of 1.5 would give a 3 by 3 shield.
    const float shieldSize = parts.picture.Size().x * BossKindTemplateParts::JellyShieldToPicture;
    shieldPicture.SetSize({shieldSize, shieldSize});
    shieldPicture.SetSortingOrder(1);
    // Only the picture is switched off. The shield object stays active, so its animator remains
    // available to the controller.
    shieldPicture.SetEnabled(false);
    engine::Animator& shieldAnimator = shield.AddComponent<engine::Animator>();
    engine::ParticleSystem& smoke = Particles(root, "JellySmoke", false, 40.0f);
    engine::ParticleSystem& passive = Particles(root, "JellyPassive", true, 6.0f);
    std::vector<engine::Ref<engine::GameObject>> spawnPoints;
    int index = 0;
    // Offsets become children of the root, so the points move with the boss. Names count from 0,
    // as in "SpawnPoint (0)", and the references keep the order of the stats; an empty list gives
    // no points.
    for (const engine::Vector2 offset : enemyTemplate.jellyStats->spawnPoints) {
        const std::string name = "SpawnPoint (" + std::to_string(index++) + ")";
        engine::GameObject& point = CreateChild(root, name.c_str());
        point.GetTransform().SetLocalPosition({offset.x, offset.y, 0.0f});
        spawnPoints.emplace_back(point);
    }
    JellyBossController& jelly = root.AddComponent<JellyBossController>();
    jelly.SetStats(enemyTemplate.jellyStats);
    jelly.SetRunContext(parts.run);
    jelly.SetParts(parts.damageable, parts.animator, shieldAnimator, shieldPicture, smoke, passive,
                   std::move(spawnPoints));
    // False, as this controller isn't handed the life's stats and so doesn't join the parts
    // started with each life.
    Register(jelly, parts, false);
}

void BossKindTemplateParts::AddDicker(const EnemyTemplate& enemyTemplate,
                                      const EnemyKindParts::CommonParts& parts) {
    // Shots get a child point straight above the root's origin, which follows the boss as it
    // moves. Neither movement nor body is passed on, so unlike AddBilly and AddMass this has no
    // early return.
    engine::GameObject& shotPoint = CreateChild(parts.root, "ShotPoint");
    shotPoint.GetTransform().SetLocalPosition({0.0f, BossKindTemplateParts::DickerShotPointHeight, 0.0f});
    DickerBossController& dicker = parts.root.AddComponent<DickerBossController>();
    dicker.SetStats(enemyTemplate.dickerStats);
    dicker.SetRunContext(parts.run);
    dicker.SetParts(parts.animator, parts.damageable, shotPoint, parts.picture);
    Register(dicker, parts, false);
}

} // namespace vexium
