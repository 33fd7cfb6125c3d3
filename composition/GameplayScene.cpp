/*
 * Assembles everything a run needs in one pass: game manager, spawner, camera, hero template,
 * locations, HUD, pools and rewards. Most parts meet in GameManager::SceneObjects, which is filled
 * step by step and handed to the manager at the very end. Objects that read their set-up on waking
 * are created, switched off, configured and only then switched on; the root object stays off
 * through the whole build for that reason. The parts talk to each other through the channels in
 * GameAssets, so both ends of a link must get the same one.
 */
#include "composition/GameplayScene.h"

#include "core/physics/ColliderTags.h"
#include "enemies/DeathAnimationTemplates.h"
#include "enemies/EnemyDeathSpawnSystem.h"
#include "enemies/bosses/BossProjectileAssets.h"
#include "enemies/bosses/BossProjectileTemplates.h"
#include "enemies/bosses/MassLandingZoneTemplate.h"
#include "enemies/projectiles/EnemyProjectileAssets.h"
#include "enemies/projectiles/EnemyProjectileTemplates.h"
#include "enemies/shared/LocationLayout.h"
#include "enemies/shared/LocationScene.h"
#include "enemies/spawning/EnemySpawnScene.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "enemies/spawning/TextOnScreenScene.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "flow/GameManager.h"
#include "flow/GameSessionManager.h"
#include "flow/run/GameplayStatsController.h"
#include "hero/HeroStatsSO.h"
#include "hero/HeroTemplate.h"
#include "hero/SlowPlayer.h"
#include "hud/BlinkOnHit.h"
#include "hud/CameraShake.h"
#include "hud/CameraShakeConfig.h"
#include "hud/CameraShift.h"
#include "hud/EndGameUI.h"
#include "hud/GameplayHud.h"
#include "hud/Haptic.h"
#include "hud/HitImpactTemplate.h"
#include "hud/OutOfBoundsScene.h"
#include "hud/ProjectileHitSpawnSystem.h"
#include "online/Advertisement.h"
#include "powers/augments/HeroAugmentParts.h"
#include "rewards/BossBarController.h"
#include "rewards/BossBarScene.h"
#include "rewards/LevelUpController.h"
#include "rewards/LevelUpScreens.h"
#include "rewards/LuckyCaseScreens.h"
#include "rewards/RunRewardsScene.h"
#include "weapons/ProjectilePoolSystem.h"
#include "weapons/WeaponTemplates.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace vexium {

namespace {

// Seconds for the camera to close most of the gap to the hero.
constexpr float kCameraDamping = 0.15f;

// What a built location's parts do to the run: bullets that strike a solid obstacle (one that stops
// them) make it flash, and a slow zone slows the hero by its layout's share.
engine::GameObject& WithRunFeedback(engine::GameObject& location, const LocationLayout& layout) {
    // The part is added per tagged collider, not per location, so each obstacle flashes by itself.
    for (engine::Collider2D* const collider : location.GetComponentsInChildren<engine::Collider2D>(true)) {
        if (collider->CompareTag(ColliderTags::Obstacle)) {
            collider->GetGameObject().AddComponent<BlinkOnHit>();
        }
    }
    // Layout entries and built objects are paired by index through their names: slowZones[0]
    // belongs to "SlowZones/SlowZone 0". The names must match those that BuildLocation gives,
    // since a zone that is not found is passed over without a word and would not slow the hero.
    for (std::size_t i = 0; i < layout.slowZones.size(); ++i) {
        if (engine::Transform* const zone =
                location.GetTransform().Find("SlowZones/SlowZone " + std::to_string(i))) {
            zone->GetGameObject().AddComponent<SlowPlayer>(layout.slowZones[i].slowFactor);
        }
    }
    return location;
}

// Makes an object that is already switched off, so components added to it can be configured before
// they wake. The caller switches it on, or leaves it hidden.
engine::GameObject& HiddenObject(engine::World& world, const char* name,
                                 engine::Transform* parent = nullptr) {
    engine::GameObject& object = world.CreateGameObject(name, parent);
    object.SetActive(false);
    return object;
}

// The run's bullets and enemy projectiles; configured before it first wakes.
void AddProjectilePools(engine::World& world, const GameAssets& assets) {
    // The object goes inactive before the component is added. The other way round, the pool could
    // wake with no templates and no channels.
    engine::GameObject& object = world.CreateGameObject("ProjectilePoolSystem");
    object.SetActive(false);
    ProjectilePoolSystem& pools = object.AddComponent<ProjectilePoolSystem>();
    // The assets are const here, but the run they point to is not: this write makes the pools
    // reachable for everyone who holds the same run.
    assets.run->pools = pools;
    // Projectiles get a child object of their own as parent, so they stay grouped under the pool
    // system.
    pools.SetSpawnTransform(world.CreateGameObject("Projectiles", &object.GetTransform()).GetTransform());
    pools.SetWeaponProjectileTemplates(WeaponTemplates::BulletTemplates(assets.weaponChannels));
    pools.SetFireProjectileChannel(assets.weaponChannels.fireProjectile);
    // The enemy templates are gathered in one set from three sources. The order is fixed: Make()
    // assigns the whole set, so it has to come before the two AddTo() calls, which would otherwise
    // lose what they added.
    ProjectilePoolSystem::EnemyTemplates enemyTemplates;
    if (const std::optional<EnemyProjectileAssets> enemyProjectiles =
            EnemyProjectileAssets::Load(world.Assets())) {
        enemyTemplates = EnemyProjectileTemplates::Make(*enemyProjectiles);
    }
    // Boss projectiles load independently of the ordinary ones: if either set of assets is absent,
    // the other is still added.
    if (const std::optional<BossProjectileAssets> bossProjectiles =
            BossProjectileAssets::Load(world.Assets())) {
        BossProjectileTemplates::AddTo(enemyTemplates, *bossProjectiles);
    }
    // Needs no loaded assets, so it is added in every case.
    MassLandingZoneTemplate::AddTo(enemyTemplates);
    pools.SetEnemyProjectileTemplates(std::move(enemyTemplates));
    const EnemyShootChannels& shoot = assets.enemyShootChannels;
    // One channel for each kind of shot. They have to be set while the object is still off, like
    // the templates above.
    pools.SetArtyShootChannel(shoot.artyShoot);
    pools.SetCraigShootChannel(shoot.craigShoot);
    pools.SetJellybeanShootChannel(shoot.jellybeanShoot);
    pools.SetPolicemanShootChannel(shoot.policemanShoot);
    pools.SetDefinedShootChannel(shoot.definedShoot);
    object.SetActive(true);
}

// The death poofs of the run's enemies.
void AddDeathAnimations(engine::World& world, const GameAssets& assets) {
    // Same pattern as the projectile pools: off, configured, then on.
    engine::GameObject& object = world.CreateGameObject("EnemyDeathSpawnSystem");
    object.SetActive(false);
    EnemyDeathSpawnSystem& poofs = object.AddComponent<EnemyDeathSpawnSystem>();
    poofs.SetSpawnTransform(world.CreateGameObject("DeathAnimations", &object.GetTransform()).GetTransform());
    // This is the channel the stats controller also gets, so one death both counts and shows its
    // poof.
    poofs.SetEnemyDiedChannel(assets.enemyDied);
    poofs.SetDeathAnimationsTemplates(DeathAnimationTemplates::Make());
    object.SetActive(true);
}

// The hit impacts and the vibration of a run; configured before they first wake.
void AddRunFeedback(engine::World& world, const GameAssets& assets, engine::GameObject& spawnTransform) {
    engine::GameObject& feedback = HiddenObject(world, "RunFeedback");
    ProjectileHitSpawnSystem::SceneObjects hits;
    // The impacts take their set-up as one bundle, which is moved in and not used again here.
    // Bullets report a hit through the enemyHit channel of the weapon channels.
    hits.spawnTransform = spawnTransform;
    hits.enemyHit = assets.weaponChannels.enemyHit;
    hits.impactTemplate = HitImpactTemplate();
    feedback.AddComponent<ProjectileHitSpawnSystem>().SetSceneObjects(std::move(hits));
    feedback.AddComponent<Haptic>().SetHapticEvent(assets.hapticEvent);
    feedback.SetActive(true);
}

} // namespace

// The order of the steps carries meaning: the HUD must exist before the screens placed around it,
// the lucky case before the rewards that open it, and the spawn object before the systems that
// fill it.
void BuildGameplayScene(engine::World& world, const GameAssets& assets) {
    GameManager::SceneObjects objects;
    objects.run = assets.run;

    // Set up whole before it wakes: the game manager and the spawner read their set-up then.
    engine::GameObject& root = world.CreateGameObject("GameManager");
    root.SetActive(false);
    GameplayStatsController& stats = root.AddComponent<GameplayStatsController>();
    // Enabled for each run.
    stats.SetEnabled(false);
    stats.SetEnemyDiedChannel(assets.enemyDied);
    objects.gameplayStatsController = stats;
    // Only added here, so that the scene objects can refer to it. Its set-up waits until the spawn
    // object and the loot exist, which works because the root is still off.
    EnemySpawnSystem& spawner = root.AddComponent<EnemySpawnSystem>();
    objects.enemySpawnSystem = spawner;
    // The session services were installed at start-up, before this scene is loaded.
    root.AddComponent<GameSessionManager>().SetSessionServices(RunSessionServices());

    // Unlike the root, the rig is never switched off, so its parts get what they need as they are
    // added or straight after. Shake and shift both act on the one follow camera created here.
    engine::GameObject& cameraRig = world.CreateGameObject("CameraRig");
    cameraRig.SetTag(engine::Camera::kMainCameraTag);
    engine::Camera& camera = cameraRig.AddComponent<engine::Camera>();
    engine::FollowCamera& followCamera = cameraRig.AddComponent<engine::FollowCamera>();
    followCamera.SetDamping(kCameraDamping);
    objects.virtualCamera = followCamera;
    cameraRig.AddComponent<CameraShake>(assets.cameraShake, followCamera);
    cameraRig.AddComponent<CameraShift>().SetCamera(followCamera);

    // Collects what the hero template needs and is moved into it whole; nothing may read this
    // bundle after that call.
    HeroTemplateAssets hero;
    hero.heroStats = std::make_shared<const HeroStatsSO>(HeroStatsSO::Load(world.Assets()));
    hero.inputReader = assets.inputReader;
    hero.gainHealthEvent = assets.gainHealthEvent;
    hero.eventWorldText = assets.eventWorldText;
    hero.hapticEvent = assets.hapticEvent;
    hero.cameraShake = assets.cameraShake;
    // The shake for a hit on the hero is loaded from its own file and turned into an event once,
    // at build time.
    hero.cameraShakeConfig =
        CameraShakeConfig::Load(world.Assets(), CameraShakeConfig::kHeroHitAssetPath).ToEvent();
    hero.levelUpEvent = assets.levelUpEvent;
    hero.startTutorialEvent = assets.startTutorialEvent;
    hero.wpCooldown = assets.weaponChannels.wpCooldown;
    hero.run = assets.run;
    hero.powers = HeroAugmentParts();
    objects.heroTemplate = HeroTemplate(std::move(hero));

    engine::GameObject& locations = world.CreateGameObject("Locations");
    // Without layouts the list of locations stays empty and the treasure hunter's location unset,
    // while the rest of the scene is still built.
    if (const std::optional<LocationLayouts> layouts = LocationLayouts::Load(world.Assets())) {
        for (const LocationLayout& layout : layouts->locations) {
            // Kept in layout order, so an index into objects.locations is also an index into the
            // layouts.
            objects.locations.emplace_back(
                WithRunFeedback(BuildLocation(world, layout, &locations.GetTransform()), layout));
        }
        objects.locationTreasureHunter =
            WithRunFeedback(BuildLocation(world, layouts->treasureHunter, &locations.GetTransform()),
                            layouts->treasureHunter);
    }

    const GameplayHudObjects hud = BuildGameplayHud(world, assets);
    // The end-of-run screen takes the outcomes of the two ads it offers.
    Advertisement::SetPlacementAnswer(RewardedAdPlacements::KRvRevive, &EndGameUI::ReviveAdWatchedCallback);
    Advertisement::SetPlacementAnswer(RewardedAdPlacements::KRvDoubleReward,
                                      &EndGameUI::DoubleCoinsAdWatchedCallback);
    // Stays null when the HUD has no gameplay part, and the rewards below are then built without a
    // lucky case.
    BigLuckyCase* luckyCase = nullptr;
    objects.joystick = hud.joystick;
    objects.gameplay = hud.gameplay;
    // What follows hangs on the gameplay object or on its parent, the canvas. That parent is
    // dereferenced directly, so the gameplay object must not be a root.
    if (engine::GameObject* const gameplay = hud.gameplay.Get()) {
        BuildOutOfBounds(world, gameplay->GetTransform(), camera);
        BossBarController& bossBar = BuildBossBar(world, gameplay->GetTransform(), assets.bossBarEvent);
        engine::GameObject& banners =
            BuildTextOnScreen(world, *gameplay->GetTransform().Parent(), assets.textOnScreen);
        // Under the run's own screens: a wave's alert never covers the pause menu or the revive offer.
        banners.GetTransform().SetSiblingIndex(gameplay->GetTransform().GetSiblingIndex());
        objects.textOnScreen = banners;
        // The pick covers the whole canvas, alert texts included.
        objects.cardShop = BuildLevelUpScreens(world, assets, *gameplay, &bossBar);
        engine::Transform& canvas = *gameplay->GetTransform().Parent();
        // Kept by address because the run's rewards, built after this block, need it.
        luckyCase = &BuildLuckyCaseScreen(world, canvas);
        BuildLuckyTrainScreen(world, canvas);
        BuildRewardBursts(world, canvas, gameplay->GetComponentInChildren<LevelUpController>(true),
                          assets.run);
        // The flash lies over the location, under the run's own screens and the end of the run.
        if (engine::Transform* const flash = canvas.Find("WhiteBoom")) {
            // The gameplay object's index is read afresh for each move, since an earlier move
            // among the same siblings may have shifted it. A value stored once at the top could be
            // out of date by now.
            flash->SetSiblingIndex(gameplay->GetTransform().GetSiblingIndex());
        }
        // The floating joystick follows the finger anywhere, under the HUD's band and buttons.
        if (engine::GameObject* const joystick = hud.joystick.Get()) {
            joystick->GetTransform().SetSiblingIndex(gameplay->GetTransform().GetSiblingIndex());
        }
        // The pause menu and, over it, the end of a run are shown over every part of the HUD, the
        // bars just added included.
        if (engine::GameObject* const pauseMenu = hud.pauseMenu.Get()) {
            pauseMenu->GetTransform().SetAsLastSibling();
        }
        // Comes after the pause menu on purpose: the later call takes the last place, so swapping
        // the two blocks would put the pause menu over the end of the run.
        if (engine::GameObject* const endScreen = hud.endScreen.Get()) {
            endScreen->GetTransform().SetAsLastSibling();
        }
    } else {
        // With no HUD to hold the level-up screens, a hidden empty object keeps the card shop
        // reference filled.
        objects.cardShop = HiddenObject(world, "CardShop");
    }
    // The shared parent for hit impacts, run rewards and spawned enemies. Bullets and death poofs
    // do not use it: their systems made parents of their own.
    engine::GameObject& spawnTransform = world.CreateGameObject("SpawnTransform");
    objects.spawnTransformObj = spawnTransform;
    AddProjectilePools(world, assets);
    AddDeathAnimations(world, assets);
    AddRunFeedback(world, assets, spawnTransform);
    BuildRunRewards(world, assets, spawnTransform, luckyCase);
    // The spawner's real set-up, possible only now that the spawn object exists. It must come
    // before the root wakes.
    SetUpEnemySpawnSystem(spawner, world, assets, spawnTransform.GetTransform(),
                          EnemyLootOfTheRun(world.Assets(), assets));

    objects.collectAllDroppables = SweepRunDroppables();
    // The manager is added last, when every field that could be filled has been, because the
    // bundle is moved away here.
    root.AddComponent<GameManager>().SetSceneObjects(std::move(objects));
    // Wakes the stats, spawner, session and game managers together, each fully set up. The stats
    // controller remains disabled even so, as it was switched off by itself.
    root.SetActive(true);
}

} // namespace vexium
