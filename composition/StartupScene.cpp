/*
 * Assembles the boot scene by creating game objects, adding components to them and filling those
 * through setters, with assets taken from GameAssets or loaded from the world's resources.
 * BuildStartupScene, at the end, runs the helpers above it in a fixed order, and some results
 * travel between them: the installer from AddServices and the Firebase component both end up in
 * the start-up manager. Services are collected in one vector that is passed through the helpers
 * and then moved into the installer, and their place in it, not the moment of their creation, is
 * their start-up order. Some steps find earlier objects by searching the world, so swapping calls
 * can quietly leave a service without its tables.
 */
#include "composition/StartupScene.h"

#include "composition/FatalitySpawnTable.h"
#include "core/network/InternetConnectionService.h"
#include "core/scenes/ScenesControlService.h"
#include "core/scenes/ScreenFadeImage.h"
#include "core/scenes/ScreenFader.h"
#include "core/screens/ScreenBlocker.h"
#include "core/screens/ScreensSwitcher.h"
#include "core/services/InstantService.h"
#include "core/services/ServicesContainer.h"
#include "core/services/ServicesInstaller.h"
#include "core/ui/FpsTracker.h"
#include "data/ItemPictureTables.h"
#include "data/augments/AugmentsDataController.h"
#include "data/auth/AuthSaveLoadService.h"
#include "data/energy/EnergyDataController.h"
#include "data/evolve/EvolveDataController.h"
#include "data/evolve/LevelTreeConfigSO.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/hub/EconomySO.h"
#include "data/locations/ChapterChestSO.h"
#include "data/locations/LocationsDataService.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "data/store/StoreDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "enemies/EnemyLocationMultipliersContainerSo.h"
#include "enemies/EnemyMultipliersControlService.h"
#include "enemies/bosses/AttackRangeService.h"
#include "enemies/effects/EnemyEffectVisualAssets.h"
#include "enemies/effects/EnemyEffectsControlService.h"
#include "enemies/navigation/RaycastMovementNavigationService.h"
#include "enemies/navigation/RaycastNavigationAssets.h"
#include "enemies/spawning/EnemySpawnScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/persist/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/InitializeManager.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/AudioManagerSources.h"
#include "flow/playback/TimeController.h"
#include "hero/AugmentsGameConnectionsService.h"
#include "hero/HeroActiveSessionLootService.h"
#include "hero/HeroReviveService.h"
#include "online/Advertisement.h"
#include "online/CrashlyticsInit.h"
#include "online/FirebaseAuthFlow.h"
#include "online/FirebaseDependencies.h"
#include "online/FirestoreLocalData.h"
#include "online/GameAnalyticsInitService.h"
#include "online/NotificationManager.h"
#include "online/SocialLogin.h"
#include "online/platform/AnalyticsSink.h"
#include "online/platform/AnalyticsTimerService.h"
#include "online/platform/AppsFlyerEvents.h"
#include "online/platform/KCustomAnalytics.h"
#include "online/platform/KPlatformAnalytics.h"
#include "online/platform/LocalRemoteConfig.h"
#include "online/platform/NetworkConnectionHelper.h"
#include "online/platform/RemoteSettingsProvider.h"
#include "popups/NarrativeCanvas.h"
#include "powers/augments/AugmentSpawnService.h"
#include "powers/augments/AugmentSpawnTable.h"
#include "powers/fatalities/FatalitiesControlService.h"
#include "powers/model/FatalitiesSpawnService.h"
#include "powers/synergies/ActiveSynergiesService.h"
#include "powers/synergies/SynergiesContainerService.h"
#include "powers/synergies/SynergiesDependenciesContainerService.h"
#include "rewards/CraftFatalityService.h"
#include "rewards/DroppableCollectorService.h"
#include "rewards/LuckyTrainActivationService.h"
#include "rewards/LuckyTrainFirstActivationService.h"
#include "rewards/LuckyTrainSessionControlService.h"
#include "rewards/RunRewardsScene.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialPhraseService.h"
#include "weapons/WeaponSO.h"
#include "weapons/WeaponTemplates.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vexium {

namespace {

// Above every other screen.
constexpr int kAdvertisementSortingOrder = 5000;
constexpr float kAdCaptionFontSize = 64.0f;

// Turns the result of a Load call into the shared read-only form the setters take. An empty
// optional becomes a null pointer, so the setter is still called and the receiver is handed null.
// The parameter is taken by value and moved from, so a temporary such as EconomySO::Load(files)
// isn't copied on its way in.
template <class T> std::shared_ptr<const T> Shared(std::optional<T> config) {
    return config ? std::make_shared<const T>(std::move(*config)) : nullptr;
}

// Puts the player-data controllers side by side on one "PlayerData" object. Channels and configs
// are handed over after AddComponent returns, so a controller can't count on them while it is
// being added.
void AddPlayerDataOwners(engine::World& world, const GameAssets& assets) {
    const engine::Resources& files = world.Assets();
    engine::GameObject& owners = world.CreateGameObject("PlayerData");
    DataController& hub = owners.AddComponent<DataController>();
    hub.SetOnCoinsValueChangedChannel(assets.onCoinsValueChangedChannel);
    hub.SetOnGemsValueChangedChannel(assets.onGemsValueChangedChannel);
    hub.SetOnVexiumsValueChangedChannel(assets.onVexiumsValueChangedChannel);
    hub.SetEconomySO(Shared(EconomySO::Load(files)));

    // One load serves both the augments and the weapons controller. If it fails, neither sprite
    // setter is called, unlike the configs that go through Shared, where the setter receives null.
    const std::optional<ItemPictureTables> pictures = ItemPictureTables::Load(files);
    AugmentsDataController& augments = owners.AddComponent<AugmentsDataController>();
    augments.SetOnShardsValueChangedChannel(assets.onShardsValueChangedChannel);
    EnergyDataController& energy = owners.AddComponent<EnergyDataController>();
    energy.SetOnEnergyValueChangedChannel(assets.onEnergyValueChangedChannel);
    energy.SetOnUpdateEnergyTimerChannel(assets.onUpdateEnergyTimerChannel);
    energy.SetOnUpdateEnergySilentChannel(assets.onUpdateEnergySilentChannel);
    WeaponDataController& weapons = owners.AddComponent<WeaponDataController>();
    // The same shards channel the augments controller was given, so a change to that asset
    // concerns both controllers.
    weapons.SetOnShardsValueChangedChannel(assets.onShardsValueChangedChannel);
    if (pictures) {
        augments.SetAugmentsClassSprites(pictures->augmentClassSprites);
        weapons.SetWeaponSpritesSO(pictures->weaponSprites);
    }
    // The controller and the price callback below share this one instance, so both read the same
    // weapon rows.
    const std::shared_ptr<const WeaponWeaponSO> weaponConfigs =
        WeaponTemplates::LoadConfigs(world.Assets(), assets.weaponChannels);
    weapons.SetWeaponWeaponSO(weaponConfigs);
    // Looks up a weapon's price multiplier by scanning the rows in order. A row of the right type
    // whose weapon is null is passed over and the scan goes on, so the first usable row wins. An
    // empty result means no row matched, which a caller can tell apart from a multiplier of 0. The
    // pointer is captured by value, which keeps the table alive for as long as the callback
    // exists.
    weapons.SetStatPriceMultiplierSource([weaponConfigs](WeaponType type) -> std::optional<int> {
        for (const WeaponsSO& row : weaponConfigs->weaponSO) {
            if (row.type == type && row.weapon) {
                return row.weapon->StatPriceMultiplier();
            }
        }
        return std::nullopt;
    });
    StoreDataController& store = owners.AddComponent<StoreDataController>();
    store.SetOnLabKeyValueChangedChannel(assets.onLabKeyValueChangedChannel);
    store.SetOnSecretKeyValueChangedChannel(assets.onSecretKeyValueChangedChannel);
    // The evolve controller is handed a null config if the level tree doesn't load.
    owners.AddComponent<EvolveDataController>().SetConfigSO(Shared(LevelTreeConfigSO::Load(files)));
    owners.AddComponent<DailyWeeklyTasksDataController>();
    owners.AddComponent<MonthlyLoginDataController>();
}

// Creates the audio sources first and the manager last, because the filled AudioManagerSources is
// an argument of the manager's AddComponent call. A new sound needs a field in that struct and a
// line here before that call.
void AddAudioManager(engine::World& world) {
    engine::GameObject& root = world.CreateGameObject("AudioManager");
    // Makes a child object with one audio source. The clip string is used twice, as the object's
    // name and as the clip to play, so renaming one renames the other. The flag decides looping:
    // the two music tracks pass true and repeat, the effects pass false and play once.
    const auto source = [&world, &root](const char* clip, bool music) {
        engine::GameObject& holder = world.CreateGameObject(clip, &root.GetTransform());
        engine::AudioSourceSettings settings;
        settings.clip = clip;
        settings.loop = music;
        // Without this a source could sound as soon as the scene comes up; playback is left to an
        // explicit request.
        settings.playOnAwake = false;
        return engine::Ref<engine::AudioSource>(holder.AddComponent<engine::AudioSource>(settings));
    };
    AudioManagerSources sources;
    sources.gameplayMusic = source("GameplayMusic", true);
    sources.menuMusic = source("MenuMusic", true);
    sources.enemySpawnMark = source("EnemySpawnMark", false);
    sources.enemySpawn = source("EnemySpawn", false);
    sources.collectConsumables = source("CollectConsumables", false);
    sources.collectCoins = source("CollectCoins", false);
    sources.shopAppear = source("ShopAppear", false);
    sources.click = source("Click", false);
    sources.pistolShoot = source("PistolShoot", false);
    sources.shotgunShoot = source("ShotgunShoot", false);
    sources.rifleShoot = source("RifleShoot", false);
    sources.sniperShoot = source("SniperShoot", false);
    sources.lightWhipShoot = source("LightWhipShoot", false);
    sources.lopataShoot = source("LopataShoot", false);
    root.AddComponent<AudioManager>(sources);
}

// The template is a name and a function that fills the root object it is given. The function
// captures nothing, so the template can outlive this call. The image has to be added before
// ScreenFadeImage is given it, and it starts as opaque black.
engine::Prefab ScreenFadeTemplate() {
    return engine::Prefab("ScreenFade", [](engine::GameObject& root) {
        root.AddComponent<engine::Canvas>();
        engine::Image& image = root.AddComponent<engine::Image>();
        image.SetColor({0.0f, 0.0f, 0.0f, 1.0f});
        root.AddComponent<ScreenFadeImage>().SetFadeImage(image);
    });
}

// Above every other screen, so that nothing below takes a touch while it is shown.
constexpr int kScreenBlockerSortingOrder = 5000;

// Same form as the fade template, but with an alpha of 0. Unlike the labels in this scene, the
// image doesn't have its raycast target switched off, since that would let touches through to the
// screens below.
engine::Prefab ScreenBlockerTemplate() {
    return engine::Prefab("ScreenBlocker", [](engine::GameObject& root) {
        root.AddComponent<engine::Canvas>().SetSortingOrder(kScreenBlockerSortingOrder);
        // Clear: it only catches touches.
        root.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    });
}

// Creates a child of the installer object, named after the service's class, and adds the service
// to it. This doesn't enter the service in the start-up list: the caller must also put the
// returned reference in the services vector.
template <class Service> Service& AddService(engine::World& world, engine::GameObject& installer) {
    return world.CreateGameObject(engine::ShortTypeName(typeid(Service)), &installer.GetTransform())
        .AddComponent<Service>();
}

// The synergies and the fatalities of a run, after the run rewards whose recipe tables they share.
void AddRunPowerServices(engine::World& world, engine::GameObject& root,
                         std::vector<engine::Ref<InstantService>>& services) {
    // Searched for rather than passed in, so the run rewards have to be built before this runs. If
    // nothing is found, the map stays null and the fatalities get no recipe table, but the four
    // services below are still created and listed.
    CraftFatalityService* const craft = world.FindObjectOfType<CraftFatalityService>(true);
    std::shared_ptr<const AugmentsToSynergiesContainerSo> map =
        craft != nullptr ? craft->AugmentsToSynergies() : nullptr;
    // This service isn't created here either; the spawn table is built only when the search finds
    // one to receive it.
    if (FatalitiesSpawnService* const spawn = world.FindObjectOfType<FatalitiesSpawnService>(true)) {
        spawn->SetFatalitiesSpawnContainer(BuildFatalitySpawnContainer(world.Assets()));
    }
    SynergiesContainerService& synergies = AddService<SynergiesContainerService>(world, root);
    std::optional<SynergiesContainerSo> synergyConfigs = SynergiesContainerSo::Load(world.Assets());
    if (synergyConfigs) {
        // The map must go in before the move on the next line, because the configs are read-only
        // once they sit behind a pointer to const. The service then gets the same map twice,
        // inside the container and as its own argument, so the two can't disagree.
        synergyConfigs->SetAugmentsToSynergiesContainer(map);
        synergies.SetContainers(std::make_shared<const SynergiesContainerSo>(std::move(*synergyConfigs)),
                                map);
    } else {
        // Without synergy configs the service still gets the map, with null in place of the
        // container.
        synergies.SetContainers(nullptr, map);
    }
    FatalitiesControlService& fatalities = AddService<FatalitiesControlService>(world, root);
    if (craft != nullptr) {
        fatalities.SetFatalitiesAttachedAugmentsConfig(craft->RecipeTable());
    }
    // These four join the end of the list in this order. Since a service may fetch only those
    // listed before it, ActiveSynergiesService can reach the two synergy containers but not the
    // fatalities, while FatalitiesControlService can reach all three.
    services.emplace_back(synergies);
    services.emplace_back(AddService<SynergiesDependenciesContainerService>(world, root));
    services.emplace_back(AddService<ActiveSynergiesService>(world, root));
    services.emplace_back(fatalities);
}

// Works in two phases: services that need assets are created and filled first, then the list fixes
// the start-up order. The two orders differ: the enemy multipliers service is created fourth but
// listed thirteenth. Services without set-up are created inside the braces, which C++ evaluates
// from left to right, so they appear in the order written. To add a service, choose its place in
// the list by what it fetches while it initialises.
ServicesInstaller& AddServices(engine::World& world, const GameAssets& assets) {
    engine::GameObject& root = world.CreateGameObject("ServicesInstaller");
    ServicesInstaller& installer = root.AddComponent<ServicesInstaller>();

    ScreenFader& screenFader = AddService<ScreenFader>(world, root);
    screenFader.SetScreenFadeSettings(assets.screenFadeSettings);
    screenFader.SetScreenFadeTemplate(ScreenFadeTemplate());
    ScenesControlService& scenesControl = AddService<ScenesControlService>(world, root);
    scenesControl.SetSceneContainer(assets.sceneContainer);
    ScreenBlocker& screenBlocker = AddService<ScreenBlocker>(world, root);
    screenBlocker.SetScreenBlockTemplate(ScreenBlockerTemplate());
    EnemyMultipliersControlService& enemyMultipliers =
        AddService<EnemyMultipliersControlService>(world, root);
    // The navigation service and the enemy spawn services are given this same run context.
    enemyMultipliers.SetRunContext(assets.run);
    // When the file doesn't load, the setter is skipped altogether instead of being called with
    // null, so the service must cope with never having been given a container.
    if (std::optional<EnemyLocationMultipliersContainerSo> container =
            EnemyLocationMultipliersContainerSo::Load(world.Assets())) {
        enemyMultipliers.SetEnemyLocationMultipliersContainer(
            std::make_shared<const EnemyLocationMultipliersContainerSo>(std::move(*container)));
    }

    RaycastMovementNavigationService& navigation = AddService<RaycastMovementNavigationService>(world, root);
    navigation.SetRunContext(assets.run);
    // The config and the limits come from a single load, so navigation gets both or neither.
    if (std::optional<RaycastNavigationAssets> navigationAssets =
            RaycastNavigationAssets::Load(world.Assets())) {
        navigation.SetConfigs(navigationAssets->config, navigationAssets->limits);
    }

    AugmentSpawnService& augmentSpawn = AddService<AugmentSpawnService>(world, root);
    augmentSpawn.SetAugmentSpawnContainer(BuildAugmentSpawnContainer(world.Assets()));

    EnemyEffectsControlService& enemyEffects = AddService<EnemyEffectsControlService>(world, root);
    // As with navigation, the two containers arrive together or not at all.
    if (std::optional<EnemyEffectVisualAssets> effectLooks = EnemyEffectVisualAssets::Load(world.Assets())) {
        enemyEffects.SetContainers(effectLooks->effectsContainer, effectLooks->shaderEffectsContainer);
    }

    PlayerExperienceService& experience = AddService<PlayerExperienceService>(world, root);
    experience.SetOnExperienceRewardedChannel(assets.onExperienceRewardedChannel);
    LocationsDataService& locations = AddService<LocationsDataService>(world, root);
    // The chest table is loaded for a given number of locations, so the locations service must
    // exist first. The installer has no list yet at this point, so PlayableLocationCount has to
    // work before the installer starts the service.
    locations.SetChapterChestSO(
        Shared(ChapterChestSO::Load(world.Assets(), locations.PlayableLocationCount())));

    // The service start-up order.
    std::vector<engine::Ref<InstantService>> services{
        screenFader,
        scenesControl,
        screenBlocker,
        AddService<ScreensSwitcher>(world, root),
        AddService<AuthSaveLoadService>(world, root),
        experience,
        locations,
        AddService<TutorialPhraseService>(world, root),
        AddService<TutorialControlService>(world, root),
        AddService<DroppableCollectorService>(world, root),
        AddService<LuckyTrainSessionControlService>(world, root),
        AddService<HeroActiveSessionLootService>(world, root),
        enemyMultipliers,
        navigation,
        AddService<AttackRangeService>(world, root),
        enemyEffects,
        augmentSpawn,
        AddService<LuckyTrainFirstActivationService>(world, root),
        AddService<LuckyTrainActivationService>(world, root),
        AddService<AugmentsGameConnectionsService>(world, root),
        AddService<HeroReviveService>(world, root),
    };
    // Must come before AddRunPowerServices, which searches the world for the crafting and fatality
    // spawn services and takes the recipe tables from the former.
    AddRunRewardServices(world, root, assets, services);
    AddRunPowerServices(world, root, services);
    services.emplace_back(AddService<InternetConnectionService>(world, root));
    services.emplace_back(AddService<GameAnalyticsInitService>(world, root));
    AddEnemySpawnServices(world, root, services, assets.run);
    // The list is moved out here, so a service appended to the vector after this line would never
    // reach the installer.
    installer.SetInstantServices(std::move(services));
    return installer;
}

// Builds the start-up component and the objects it controls, all placed under its root. The
// installer and the Firebase component are passed by reference, so both must have been created
// already and must outlive the manager's use of them.
void AddInitializeManager(engine::World& world, const GameAssets& assets, ServicesInstaller& installer,
                          FirebaseDependencies& dependencies) {
    engine::GameObject& root = world.CreateGameObject("InitializeManager");
    InitializeManager& manager = root.AddComponent<InitializeManager>();
    manager.SetInitializeManagerConfig(assets.initializeManagerConfig);
    manager.SetGameplayScene(assets.gameplayScene);
    manager.SetMenuScene(assets.menuScene);
    manager.SetServicesInstaller(installer);
    manager.SetFirebaseDependencies(dependencies);

    engine::GameObject& loadingCanvas = world.CreateGameObject("LoadingCanvas", &root.GetTransform());
    loadingCanvas.AddComponent<engine::Canvas>();
    engine::GameObject& loadingText = world.CreateGameObject("LoadingText", &loadingCanvas.GetTransform());
    // The manager gets the canvas object and, separately, the text inside it. Since the text is a
    // child, hiding the canvas hides it too.
    manager.SetLoadingCanvas(loadingCanvas);
    manager.SetLoadingText(loadingText.AddComponent<engine::Text>());

    engine::GameObject& initCamera = world.CreateGameObject("InitCamera", &root.GetTransform());
    initCamera.AddComponent<engine::Camera>();
    manager.SetInitCamera(initCamera);

    // Hidden until a new player is sent to it; the narrative starts when it is shown.
    engine::GameObject& narrativeCanvas =
        engine::CreateUiObject(world, "NarrativeCanvas", &root.GetTransform());
    // Switched off before its content is built, so that what BuildNarrativeCanvas adds goes under
    // an inactive object and the narrative doesn't begin during boot.
    narrativeCanvas.SetActive(false);
    BuildNarrativeCanvas(world, narrativeCanvas, manager);
    manager.SetNarrativeCanvas(narrativeCanvas);

    engine::GameObject& fpsCanvas = world.CreateGameObject("FpsCanvas", &root.GetTransform());
    fpsCanvas.AddComponent<engine::Canvas>();
    engine::GameObject& fpsText = engine::CreateUiObject(world, "FpsText", &fpsCanvas.GetTransform());
    engine::RectTransform& fpsRect = engine::EnsureRectTransform(fpsText);
    // The lower left corner, clear of the run's counters and buttons.
    fpsRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    fpsRect.SetPivot({0.0f, 0.0f});
    // With anchors and pivot all at the corner, the offset and size read directly as canvas units:
    // the label covers x from 8 to 128 and y from 8 to 38.
    fpsRect.SetAnchoredPosition({8.0f, 8.0f});
    fpsRect.SetSizeDelta({120.0f, 30.0f});
    engine::Text& fpsLabel = fpsText.AddComponent<engine::Text>();
    fpsLabel.SetAlignment(engine::TextAlignment::LowerLeft);
    fpsLabel.SetFontSize(20.0f);
    fpsLabel.SetColor({1.0f, 1.0f, 1.0f, 0.6f});
    // The counter is drawn over other screens' area, so it must not take touches meant for what
    // lies under it.
    fpsLabel.SetRaycastTarget(false);
    // The tracker sits on the canvas object the manager receives, not on the label, so switching
    // that object affects the tracker and its label together.
    fpsCanvas.AddComponent<FpsTracker>().SetFpsText(fpsLabel);
    manager.SetFpsCanvas(fpsCanvas);

    manager.SetBootEventSystem(world.CreateGameObject("BootEventSystem", &root.GetTransform()));
}

// The rewarded ads, with the overlay that blocks the screen while an ad is fetched and played.
void AddAdvertisement(engine::World& world) {
    engine::GameObject& root = engine::CreateUiObject(world, "Advertisement");
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kAdvertisementSortingOrder);
    engine::GameObject& overlay = engine::CreateUiObject(world, "ConnectionScreen", &root.GetTransform());
    // The overlay fills the whole canvas, so its dark image, at 80% opacity, lies over the entire
    // screen while an ad is pending.
    engine::EnsureRectTransform(overlay).StretchToParent();
    overlay.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.8f});
    engine::GameObject& caption =
        engine::CreateUiObject(world, "ConnectionScreenText", &overlay.GetTransform());
    // Low on the screen, in a band of its own, so that it covers no label or countdown of the
    // screen that asked for the ad.
    engine::RectTransform& captionRect = engine::EnsureRectTransform(caption);
    // The anchors alone define the band, and the zero size delta below adds nothing to it. On a
    // canvas of 1080 by 1920 it runs from x 54 to 1026 and from y 230.4 to 345.6, which makes it
    // 972 wide and 115.2 high, enough for one line at font size 64.
    captionRect.SetAnchors({0.05f, 0.12f}, {0.95f, 0.18f});
    captionRect.SetSizeDelta({0.0f, 0.0f});
    engine::Text& text = caption.AddComponent<engine::Text>();
    text.SetFontSize(kAdCaptionFontSize);
    text.SetText("Loading the ad...");
    text.SetAlignment(engine::TextAlignment::MiddleCenter);
    text.SetRaycastTarget(false);
    // Only the overlay is hidden. The Advertisement component goes on the root, which stays
    // active, so it can still run and bring the overlay back.
    overlay.SetActive(false);
    Advertisement& ads = root.AddComponent<Advertisement>();
    ads.SetConnectionScreen(overlay);
}

// The analytics events name the active location and the equipped weapon, which the player's data
// keeps; they are read as each event is sent.
void HandAnalyticsThePlayersData() {
    // Registers two callbacks, the location first and the weapon second. They capture nothing and
    // look their source up on each call, which is why this can run before the services are created
    // and why an event reports the values of its own moment.
    KCustomAnalytics::SetFacts({
        [] {
            const LocationsDataService* const locations =
                ServicesContainer::GetService<LocationsDataService>();
            // -1 reports that the locations service can't be found, for example for an event sent
            // before it is available.
            return locations != nullptr ? locations->GetActiveLocation() : -1;
        },
        []() -> std::optional<std::string> {
            if (const WeaponDataController* const weapons = WeaponDataController::I()) {
                // The name is placed in a string the result owns, so it stays valid if the player
                // changes weapon afterwards.
                return weapons->GetEquippedWeapon().Name;
            }
            return std::nullopt;
        },
    });
}

} // namespace

// Runs the steps in dependency order. The manager comes last because it needs the installer with
// its finished list and the Firebase component; the steps between can't be shuffled freely either,
// as the notes on them explain.
void BuildStartupScene(engine::World& world, const GameAssets& assets) {
    // Opened before any component is added, so an event sent while the scene is being built
    // already has an open sink.
    AnalyticsSink::Open(world.Data());
    AddPlayerDataOwners(world, assets);
    HandAnalyticsThePlayersData();
    world.CreateGameObject("NetworkConnectionHelper").AddComponent<NetworkConnectionHelper>();
    AddAudioManager(world);
    world.CreateGameObject("TimeController").AddComponent<TimeController>();
    ServicesInstaller& installer = AddServices(world, assets);
    engine::GameObject& remoteSettings = world.CreateGameObject("RemoteSettingsProvider");
    remoteSettings.AddComponent<LocalRemoteConfig>();
    remoteSettings.AddComponent<RemoteSettingsProvider>();
    engine::GameObject& online = world.CreateGameObject("OnlineStartup");
    // Kept for the manager at the end. The reference is used after more components have been added
    // to the same object, so it relies on AddComponent leaving earlier components where they are.
    FirebaseDependencies& dependencies = online.AddComponent<FirebaseDependencies>();
    online.AddComponent<SocialLogin>();
    online.AddComponent<FirebaseAuthFlow>();
    // Enabled before the cloud sign-in can succeed, so the read after sign-in is never missed.
    online.AddComponent<FirestoreLocalData>();
    online.AddComponent<KPlatformAnalytics>();
    online.AddComponent<AnalyticsTimerService>();
    online.AddComponent<CrashlyticsInit>();
    online.AddComponent<AppsFlyerEvents>();
    online.AddComponent<NotificationManager>();
    AddAdvertisement(world);
    AddInitializeManager(world, assets, installer, dependencies);
}

} // namespace vexium
