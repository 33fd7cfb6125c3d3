#include "flow/GameManager.h"

#include "core/saving/RunCredit.h"
#include "core/scenes/SceneType.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "enemies/shared/LocationController.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "flow/MenuManager.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/TimeController.h"
#include "flow/run/GameplayStatsController.h"
#include "hero/HeroActiveSessionLootService.h"
#include "hero/HeroController.h"
#include "hero/HeroMovementController.h"
#include "online/FirestoreLocalData.h"
#include "online/platform/KCustomAnalytics.h"
#include "tutorial/TutorialControlService.h"
#include "weapons/Weapon.h"

#include <string>

namespace vexium {

namespace {

// The piggy bank gets a tenth of the kills from this account level on.
constexpr int kPiggyBankAccountLevel = 4;

std::string ModeName(GameMode mode) {
    switch (mode) {
    case GameMode::Common:
        return "Common";
    case GameMode::TreasureHunter:
        return "TreasureHunter";
    }
    return std::to_string(static_cast<int>(mode));
}

} // namespace

void GameManager::SetSceneObjects(SceneObjects objects) {
    scene_ = std::move(objects);
    ShareSceneWithRun();
}

void GameManager::ShareSceneWithRun() {
    if (!scene_.run) {
        scene_.run = std::make_shared<RunContext>();
    }
    RunContext& run = *scene_.run;
    run.spawner = scene_.enemySpawnSystem;
    // The run's numbers are the ones on the manager's own object, where the run's parts have always
    // found them.
    run.stats = GetComponent<GameplayStatsController>();
    if (GameplayStatsController* const stats = run.stats.Get()) {
        stats->SetRunContext(scene_.run);
    }
    run.spawnParent = scene_.spawnTransformObj;
}

void GameManager::Awake() {
    SingletonComponent::Awake();
    // The parts of a run report to whichever manager is in use when they report.
    RunLifecycle::Current().SetAnswers({&GameManager::HeroDied, &GameManager::HeroLose,
                                        &GameManager::PlayerWon, &GameManager::PlayerRevived});
    scenesControlService_ = ServicesContainer::GetService<ScenesControlService>();
    authSaveLoadService_ = ServicesContainer::GetService<AuthSaveLoadService>();
    locationsDataService_ = ServicesContainer::GetService<LocationsDataService>();
    enemySpawnSystem_ = scene_.enemySpawnSystem;
    ShareSceneWithRun();
    for (const engine::Ref<engine::GameObject>& location : scene_.locations) {
        SetShown(location, false);
    }
}

void GameManager::PrepareGame(GameMode gm) {
    RunLifecycle& lifecycle = RunLifecycle::Current();
    lifecycle.gameMode = gm;
    if (ScenesControlService* const scenes = scenesControlService_.Get()) {
        scenes->TryChangeActiveScene(SceneType::Gameplay);
    }
    engine::Log::Info("GameManager: a run starts in mode " + ModeName(gm) + " in " + RunPlaceName(gm));

    isSubmittedPlayRun_ = false;
    StopRoutine(runStartRecordRoutine_);
    runStartRecordRoutine_ = StartRoutine(RecordNewRun());
    // A new run starts with no end under way, whatever the last one left.
    StopEndRoutines();

    KCustomAnalytics::LocationStart();
    if (AuthSaveLoadService* const auth = authSaveLoadService_.Get();
        auth != nullptr && !auth->GetIsFirstTimePlay()) {
        auth->SubmitFirstTimePlay(true);
    }
    if (TimeController* const time = TimeController::I()) {
        time->NormalizeTimeScale(true);
    }
    if (AudioManager* const audio = AudioManager::I()) {
        audio->PlayGameplayMusic();
    }
    if (GameplayStatsController* const stats = scene_.gameplayStatsController.Get()) {
        stats->SetEnabled(true);
    }

    engine::World& world = GetWorld();
    if (scene_.heroTemplate.IsValid()) {
        engine::GameObject& heroObject =
            world.Instantiate(scene_.heroTemplate, GetTransform().Position(), engine::Quaternion::Identity());
        hero_ = heroObject.GetComponent<HeroController>();
        heroWeapon_ = hero_ ? hero_->MainHandWeapon() : nullptr;
        RunContext& run = *scene_.run;
        run.hero = hero_;
        run.heroWeapon = heroWeapon_;
        run.heroMovement = hero_ ? hero_->MovementController() : nullptr;
    }

    engine::Ref<engine::GameObject> locationObject;
    if (gm == GameMode::TreasureHunter) {
        KCustomAnalytics::TreasureHunterModeStarted();
        locationObject = scene_.locationTreasureHunter;
    } else {
        const int index = locationsDataService_ ? locationsDataService_->GetActiveLocation() : 0;
        if (index >= 0 && index < static_cast<int>(scene_.locations.size())) {
            locationObject = scene_.locations[static_cast<std::size_t>(index)];
        } else {
            engine::Log::Error("GameManager: there is no location " + std::to_string(index) +
                               " in the scene");
        }
    }
    SetShown(locationObject, true);
    activeLocation_ = locationObject ? locationObject->GetComponent<LocationController>() : nullptr;
    scene_.run->location = activeLocation_;
    if (LocationController* const location = activeLocation_.Get()) {
        location->InitializeLocation();
    }
    SetUpCameraRig();

    SetShown(scene_.joystick, true);
    SetShown(scene_.cardShop, true);
    SetShown(scene_.gameplay, true);
    SetShown(scene_.textOnScreen, true);

    lifecycle.GameStartEvent.Invoke();

    playerWonProcessStarted_ = false;
    winPendingRevive_ = false;
    lifecycle.gameStatus = true;
    lifecycle.hasPlayerWon = false;
    phase_ = RunPhase::Live;
}

std::string GameManager::RunPlaceName(GameMode gm) const {
    if (gm == GameMode::TreasureHunter) {
        return "the Treasure Hunter arena";
    }
    const LocationsDataService* const locations = locationsDataService_.Get();
    const int index = locations != nullptr ? locations->GetActiveLocation() : 0;
    if (locations == nullptr || index < 0 || index >= locations->PlayableLocationCount()) {
        return "location " + std::to_string(index);
    }
    return "\"" + locations->GetLocationName(index) + "\"";
}

void GameManager::SetUpCameraRig() {
    engine::FollowCamera* const camera = scene_.virtualCamera.Get();
    if (camera == nullptr) {
        return;
    }
    const LocationController* const location = activeLocation_.Get();
    engine::PolygonCollider2D* const borders = location != nullptr ? location->cameraBorders.Get() : nullptr;
    if (borders != nullptr) {
        camera->SetConfiner(borders->Points(), borders->GetGameObject());
    } else {
        camera->ClearConfiner();
    }
    camera->SetFollow(hero_ ? &hero_->GetGameObject() : nullptr);
    if (location != nullptr) {
        camera->SetOrthographicSize(location->cameraHeight);
    }
}

engine::Routine GameManager::RecordNewRun() {
    co_await engine::WaitForSecondsRealtime(RecordNewRunDelay);
    isSubmittedPlayRun_ = true;
    if (DataController* const hub = DataController::I()) {
        hub->SubmitNewRunPerformed();
    }
    FirestoreLocalData::SaveDataInFirebase("Prepare Game");
}

void GameManager::HeroDied(std::string_view /*dBy*/) {
    if (GameManager* const manager = I()) {
        manager->OnHeroDied();
    }
}

void GameManager::HeroLose() {
    if (GameManager* const manager = I()) {
        manager->OnHeroLose();
    }
}

void GameManager::PlayerWon() {
    if (GameManager* const manager = I()) {
        manager->OnPlayerWon();
    }
}

void GameManager::PlayerRevived() {
    if (GameManager* const manager = I()) {
        manager->OnPlayerRevived();
    }
}

void GameManager::OnHeroDied() {
    switch (phase_) {
    case RunPhase::Live:
        StartDying(true);
        if (TutorialControlService* const tutorial = ServicesContainer::GetService<TutorialControlService>();
            tutorial != nullptr && tutorial->ActiveTutorialStage().TutorialStage() <= 1) {
            tutorial->ChangeActiveStage(2, 1);
        }
        return;
    case RunPhase::Winning:
    case RunPhase::Won:
        // The win stands; the hero only drops.
        StopHero(true);
        return;
    case RunPhase::None:
    case RunPhase::Dying:
    case RunPhase::Lost:
        return;
    }
}

void GameManager::OnHeroLose() {
    if (phase_ == RunPhase::Live) {
        StartDying(false);
    }
}

void GameManager::StartDying(bool playDeath) {
    phase_ = RunPhase::Dying;
    StopRoutine(dieDelayRoutine_);
    dieDelayRoutine_ = StartRoutine(DieDelay(playDeath));
}

void GameManager::StopHero(bool playDeath) {
    HeroController* const hero = hero_.Get();
    if (hero == nullptr) {
        return;
    }
    if (engine::GameObject* const shooter = hero->ShooterObj()) {
        shooter->SetActive(false);
    }
    if (playDeath) {
        if (HeroMovementController* const movement = hero->MovementController()) {
            movement->PlayerDeath();
        }
    }
    heroCollider_ = hero->HeroCircleCollider();
    if (engine::CircleCollider2D* const collider = heroCollider_.Get()) {
        collider->SetEnabled(false);
    }
}

engine::Routine GameManager::DieDelay(bool playDeath) {
    StopHero(playDeath);
    RunLifecycle& lifecycle = RunLifecycle::Current();
    lifecycle.gameStatus = false;
    lifecycle.hasPlayerWon = false;
    co_await engine::WaitForSecondsRealtime(DieDelaySeconds);
    phase_ = RunPhase::Lost;
    RunLifecycle::Current().PlayerLoseEvent.Invoke();
}

void GameManager::OnPlayerWon() {
    if (playerWonProcessStarted_) {
        return;
    }
    switch (phase_) {
    case RunPhase::Live:
        playerWonProcessStarted_ = true;
        phase_ = RunPhase::Winning;
        StopRoutine(wonDelayRoutine_);
        wonDelayRoutine_ = StartRoutine(WonDelay());
        return;
    case RunPhase::Dying:
    case RunPhase::Lost:
        winPendingRevive_ = true;
        return;
    case RunPhase::None:
    case RunPhase::Winning:
    case RunPhase::Won:
        return;
    }
}

engine::Routine GameManager::WonDelay() {
    RunLifecycle::Current().gameStatus = false;
    co_await engine::WaitForSecondsRealtime(WinCollectDelay);
    if (scene_.collectAllDroppables) {
        scene_.collectAllDroppables();
    }
    co_await engine::WaitForSecondsRealtime(WinAnnounceDelay);
    phase_ = RunPhase::Won;
    RunLifecycle::Current().PlayerWinEvent.Invoke();
    RunLifecycle::Current().hasPlayerWon = true;
}

void GameManager::OnPlayerRevived() {
    RunLifecycle& lifecycle = RunLifecycle::Current();
    lifecycle.PlayerRevivedEvent.Invoke();
    lifecycle.gameStatus = true;
    lifecycle.hasPlayerWon = false;
    phase_ = RunPhase::Live;
    if (engine::CircleCollider2D* const collider = heroCollider_.Get()) {
        collider->SetEnabled(true);
    }
    if (HeroController* const hero = hero_.Get()) {
        if (engine::GameObject* const shooter = hero->ShooterObj()) {
            shooter->SetActive(true);
        }
        hero->EnableWeapons();
    }
    if (winPendingRevive_) {
        winPendingRevive_ = false;
        OnPlayerWon();
    }
}

void GameManager::StopEndRoutines() {
    StopRoutine(dieDelayRoutine_);
    StopRoutine(wonDelayRoutine_);
    dieDelayRoutine_ = {};
    wonDelayRoutine_ = {};
}

void GameManager::ClearScene(bool isQuit, bool isPiggy, bool doubleCoins) {
    if (phase_ == RunPhase::None) {
        engine::Log::Warning("GameManager: there is no run to clear");
        return;
    }
    // Everything the run earns is saved in one step at the end of this call, or not at all (the
    // result plaque may have opened the credit already, when it shared out the run's shards).
    RunCredit& credit = RunCredit::Current();
    credit.Open();
    StopEndRoutines();
    RunLifecycle& lifecycle = RunLifecycle::Current();
    if (isQuit) {
        lifecycle.PlayerQuitEvent.Invoke();
    }
    lifecycle.gameStatus = false;
    if (TimeController* const time = TimeController::I()) {
        time->NormalizeTimeScale(true);
    }

    int experience = 0;
    int vexiums = 0;
    int coins = 0;
    bool shards = false;
    if (const HeroActiveSessionLootService* const ledger =
            ServicesContainer::GetService<HeroActiveSessionLootService>()) {
        experience = ledger->GetGainedExperience();
        vexiums = ledger->GetGainedVexiums();
        coins = ledger->GetGainedCoins();
        shards = ledger->HasShardsRewards();
    }

    lifecycle.GameFinishedEvent.Invoke();

    // The joystick goes with the run's screens, so the menu neither shows nor follows it.
    SetShown(scene_.joystick, false);
    SetShown(scene_.cardShop, false);
    SetShown(scene_.gameplay, false);
    SetShown(scene_.textOnScreen, false);
    GameplayStatsController* const stats = scene_.gameplayStatsController.Get();
    const int enemiesKilled = stats != nullptr ? stats->enemiesKilled : 0;
    if (stats != nullptr) {
        stats->SetEnabled(false);
    }
    if (const engine::GameObject* const spawned = scene_.spawnTransformObj.Get()) {
        for (engine::Transform* const child : spawned->GetTransform().Children()) {
            child->GetGameObject().SetActive(false);
        }
    }

    DataController* const hub = DataController::I();
    if (!isSubmittedPlayRun_) {
        StopRoutine(runStartRecordRoutine_);
        runStartRecordRoutine_ = {};
        isSubmittedPlayRun_ = true;
        if (hub != nullptr) {
            hub->SubmitNewRunPerformed();
        }
    }

    const int index = locationsDataService_ ? locationsDataService_->GetActiveLocation() : 0;
    DeactivateLocations();
    if (HeroController* const hero = hero_.Get()) {
        GetWorld().Destroy(hero->GetGameObject());
    }
    hero_.Reset();
    heroWeapon_.Reset();
    scene_.run->hero.Reset();
    scene_.run->heroWeapon.Reset();
    scene_.run->heroMovement.Reset();
    if (AudioManager* const audio = AudioManager::I()) {
        audio->StopGameplayMusic();
    }

    const PlayerExperienceService* const account = ServicesContainer::GetService<PlayerExperienceService>();
    if (!isQuit && hub != nullptr && account != nullptr &&
        account->CurrentLevel() >= kPiggyBankAccountLevel) {
        hub->IncreasePiggyBankCurrentAmount(enemiesKilled / DataController::KillsPerPiggyBankGem);
    }

    const int experienceGained = isQuit ? 0 : experience;
    const int vexiumsGained = isQuit ? 0 : vexiums;
    const int coinsGained = isQuit ? 0 : (doubleCoins ? coins * 2 : coins);
    const bool shardsWon = shards && !isQuit;
    MenuManager* const menu = MenuManager::I();
    if (lifecycle.gameMode == GameMode::TreasureHunter) {
        if (lifecycle.hasPlayerWon && locationsDataService_) {
            locationsDataService_->SubmitTreasureHunterWin();
        }
        KCustomAnalytics::TreasureHunterModeResult(lifecycle.hasPlayerWon);
        if (menu != nullptr) {
            menu->PrepareMenu(false, isQuit, experienceGained, vexiumsGained, coinsGained, shardsWon, -1,
                              false, isPiggy, false);
        }
    } else {
        if (lifecycle.hasPlayerWon && locationsDataService_) {
            locationsDataService_->SubmitLocationWin();
        }
        const int totalLocations = locationsDataService_ ? locationsDataService_->CountTotalLocations() : 0;
        if (menu != nullptr) {
            menu->PrepareMenu(lifecycle.hasPlayerWon, isQuit, experienceGained, vexiumsGained, coinsGained,
                              shardsWon, index, index + 1 < totalLocations, isPiggy, false);
        }
    }
    activeLocation_.Reset();
    scene_.run->location.Reset();
    phase_ = RunPhase::None;
    credit.Close(GetWorld().Data());

    if (ScenesControlService* const scenes = scenesControlService_.Get()) {
        scenes->TryChangeActiveScene(SceneType::Menu);
    }
}

void GameManager::DeactivateLocations() {
    SetShown(scene_.locationTreasureHunter, false);
    for (const engine::Ref<engine::GameObject>& location : scene_.locations) {
        SetShown(location, false);
    }
}

} // namespace vexium
