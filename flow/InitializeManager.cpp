#include "flow/InitializeManager.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/ExceptionText.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "core/utilities/StartupLog.h"
#include "data/augments/AugmentsDataController.h"
#include "data/energy/EnergyDataController.h"
#include "data/evolve/EvolveDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/AuthConnectionProvider.h"
#include "data/hub/DataController.h"
#include "data/locations/LocationsDataService.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "data/store/StoreDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"
#include "flow/FinishedTutorial.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "flow/playback/AudioManager.h"
#include "online/FirebaseAuthFlow.h"
#include "online/FirestoreLocalData.h"
#include "online/SocialLogin.h"
#include "online/platform/KPlatformAnalytics.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialPhraseService.h"
#include "tutorial/TutorialStageEvent.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <typeinfo>

namespace vexium {

namespace {

constexpr int kTweensCapacity = 3750;
constexpr int kSequencesCapacity = 1500;
constexpr int kTargetFrameRate = 60;
constexpr double kLoadingTextStep = 0.3;
constexpr double kSettleSeconds = 1.0;
constexpr double kPollSeconds = 1.0;

// The invariant culture's general date and time: "03/05/2024 12:00:00".
std::string GeneralDateTime(const engine::DateTime& time) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02d/%02d/%04d %02d:%02d:%02d", time.Month(), time.Day(),
                  time.Year(), time.Hour(), time.Minute(), time.Second());
    return text.data();
}

// Puts one player-data owner back to its defaults; an owner missing from the scene is logged.
template <class Owner> void ResetOwner() {
    if (Owner* const owner = Owner::I()) {
        owner->ResetData();
        return;
    }
    engine::Log::Error("InitializeManager: " + engine::ShortTypeName(typeid(Owner)) +
                       " is not in the scene, so it was not reset");
}

} // namespace

void InitializeManager::Start() {
    if (I() != this) {
        return; // a second copy, going away
    }
    engine::PreferenceStore& prefs = GetWorld().Prefs();
    if (!prefs.HasKey(FirstLaunchKey)) {
        prefs.SetString(FirstLaunchKey, GeneralDateTime(GetWorld().Clock().Now()));
        prefs.Save();
    }
    InitializeGame();
}

void InitializeManager::OnDestroy() {
    UnsubscribeFromOnlineFailures();
}

void InitializeManager::InitializeGame() {
    engine::World& world = GetWorld();
    SetShown(bootEventSystem_, true);
    SetShown(narrativeCanvas_, false);
    SetShown(loadingCanvas_, true);
    SetShown(fpsCanvas_, world.System<engine::Device>().IsDevelopmentBuild());

    PrepareGameplaySetup();
    // The device's vibration needs no set-up on this platform.

    isLoading_ = true;
    StopRoutine(loadingTextRoutine_);
    loadingTextRoutine_ = StartRoutine(LoadingTextRoutine());

    Log(world, "LC: Do Login Start: Auth type - " + AuthConnectionProvider::GetLastAuthProvider(world));
    DataController::LoadDataSync();
    Log(world, "LC: Do Login");
    SubscribeToOnlineFailures();
    Log(world, "LC: Start Done");

    const float seconds = initializeManagerConfig_ != nullptr
                              ? initializeManagerConfig_->InitializationTimeout()
                              : InitializeManagerConfigSo().InitializationTimeout();
    PrepareGame(Timeout(seconds, world.Time().Time())).Forget([](std::exception_ptr error) {
        engine::Log::Error("InitializeManager: the start-up stopped: " + ExceptionText(error));
    });
}

void InitializeManager::PrepareGameplaySetup() {
    engine::World& world = GetWorld();
    engine::Device& device = world.System<engine::Device>();
    device.SetSleepTimeout(engine::Device::kNeverSleep);
    device.SetVSyncCount(0);
    device.SetMultiTouchEnabled(false);
    world.Tweens().SetCapacity(kTweensCapacity, kSequencesCapacity);
    world.Time().SetTargetFrameRate(kTargetFrameRate);
}

engine::Task<void> InitializeManager::PrepareGame(Timeout timeout) {
    engine::World& world = GetWorld();
    // Every wait ends Canceled once this component is destroyed, so nothing below runs without it.
    const engine::CancellationToken lifetime = DestroyCancellationToken();

    try {
        co_await InstallServices();
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        // Going on: the game opens with the services that did start.
        engine::Log::Error(StartupLog::Line(world, "LC: Services installation failed: " +
                                                       ExceptionText(std::current_exception())));
    }

    co_await world.Tasks().Delay(kSettleSeconds, engine::TimeKind::Real, lifetime);
    SetShown(bootEventSystem_, false);

    engine::CancellationTokenSource startupCancellation =
        engine::CancellationTokenSource::CreateLinkedTokenSource({lifetime});
    FirebaseDependencies* const dependencyCheck = firebaseDependencies_.Get();
    const engine::Task<void> dependencies =
        dependencyCheck != nullptr ? dependencyCheck->InitDependencies(startupCancellation.Token())
                                   : engine::Task<void>::Completed();
    co_await world.Tasks().WaitUntil(
        [&world, &timeout, &dependencies] {
            return !timeout.Pending(world.Time().Time()) || dependencies.IsCompleted();
        },
        lifetime);
    // A check still running when the time-out struck drops its result.
    startupCancellation.Cancel();

    const std::string gameplayName = gameplayScene_ != nullptr ? gameplayScene_->SceneName() : std::string();
    const std::string menuName = menuScene_ != nullptr ? menuScene_->SceneName() : std::string();
    const auto gameplayLoad = world.Scenes().LoadSceneAdditiveAsync(gameplayName);
    const auto menuLoad = world.Scenes().LoadSceneAdditiveAsync(menuName);
    co_await world.Tasks().WaitUntil(
        [&gameplayLoad, &menuLoad] { return gameplayLoad->IsDone() && menuLoad->IsDone(); }, lifetime);
    if (const engine::SceneInfo menu = world.Scenes().FindScene(menuName); menu.loaded) {
        world.Scenes().SetActiveScene(menu.handle);
    }

    while (timeout.Pending(world.Time().Time()) &&
           !(ServicesInitialized() && KPlatformAnalytics::Current().Ready)) {
        co_await world.Tasks().Delay(kPollSeconds, engine::TimeKind::Real, lifetime);
    }
    PrepareGame();
}

engine::Task<void> InitializeManager::InstallServices() {
    ServicesInstaller* const installer = servicesInstaller_.Get();
    if (installer == nullptr) {
        engine::Log::Error(
            StartupLog::Line(GetWorld(), "LC: There is no services installer in the boot scene"));
        co_return;
    }
    installer->SetInstantServiceFailureHandler([](InstantService& service, std::exception_ptr error) {
        engine::Log::Error(
            StartupLog::Line(service.GetWorld(), "LC: " + engine::ShortTypeName(typeid(service)) +
                                                     " failed to initialize: " + ExceptionText(error)));
    });
    const engine::CancellationTokenSource installation; // never cancelled
    co_await installer->InitializeServices(installation.Token());
}

bool InitializeManager::ServicesInitialized() const {
    return stopLoading_ || (SocialLogin::Current().Done && FirebaseAuthFlow::Current().Done &&
                            FirestoreLocalData::Current().Done);
}

void InitializeManager::OnFailure() {
    Log(GetWorld(), "LC: Failure, Stop Loading");
    stopLoading_ = true;
}

void InitializeManager::PrepareGame() {
    // From here on the game runs as a new or a returning player: a cloud document that is still
    // being read waits for the next return to the menu.
    FirestoreLocalData::StartupDecided();
    TutorialControlService* const tutorial = ServicesContainer::GetService<TutorialControlService>();
    const int stage = tutorial != nullptr ? tutorial->ActiveTutorialStage().TutorialStage() : -1;
    if (stage > 1) {
        // A step left halfway resumes at the start of the next stage; in memory only.
        for (int s = 2; s <= 4; ++s) {
            const TutorialStageEvent& active = tutorial->ActiveTutorialStage();
            if (active.TutorialStage() == s && active.TutorialSubStage() != 1) {
                tutorial->ChangeActiveStage(s + 1, 1);
            }
        }
        StartMenu();
        return;
    }

    if (IsReturningPlayerWithoutTutorialRecord()) {
        Log(GetWorld(), "LC: No tutorial record for a player with progress: the tutorial counts as finished");
        MarkTutorialFinished();
        StartMenu();
        return;
    }

    TutorialPhraseService* const tutorialPhraseService =
        ServicesContainer::GetService<TutorialPhraseService>();

    ResetEveryProgressRecord();
    const std::string tutorialFile(TutorialPhraseService::TutorialPhraseSavePath);
    if (GetWorld().Data().Exists(tutorialFile)) {
        GetWorld().Data().Remove(tutorialFile);
    }
    if (tutorialPhraseService != nullptr) {
        tutorialPhraseService->ReInitializeService();
        // The active step follows the new file, so the first run starts at its first message even
        // for a player who left that run after it.
        if (tutorial != nullptr) {
            tutorial->ChangeActiveStage(tutorialPhraseService->GetTutorialPhrase(),
                                        tutorialPhraseService->GetTutorialSubPhrase());
        }
    }
    // The narrative plays over the loading screen and calls NarrativeFinished at its end.
    SetShown(narrativeCanvas_, true);
}

void InitializeManager::StartMenu() {
    isLoading_ = false;
    SetShown(loadingCanvas_, false);
    SetShown(initCamera_, false);
    if (MenuManager* const menu = MenuManager::I()) {
        if (MenuPopupSequence* const popUps = menu->GetPopUpDisplayController()) {
            popUps->GameLaunched();
        }
    }
    if (AudioManager* const audio = AudioManager::I()) {
        audio->PlayMenuMusic();
    }
}

void InitializeManager::NarrativeFinished() {
    isLoading_ = false;
    SetShown(loadingCanvas_, false);
    SetShown(initCamera_, false);
    SetShown(narrativeCanvas_, false);
    if (MenuManager* const menu = MenuManager::I()) {
        menu->DisableMenu();
    }
    // The first run costs no energy.
    if (GameManager* const game = GameManager::I()) {
        game->PrepareGame(GameMode::Common);
    }
}

void InitializeManager::ChangeEventSystemStatus(bool isActive) {
    SetShown(bootEventSystem_, isActive);
}

void InitializeManager::Log(const engine::World& world, std::string_view msg) {
    StartupLog::Write(world, msg);
}

engine::Routine InitializeManager::LoadingTextRoutine() {
    static constexpr std::array<std::string_view, 3> kDots = {".", "..", "..."};
    std::size_t index = 0;
    while (isLoading_) {
        if (index == kDots.size()) {
            index = 0;
        }
        if (engine::Text* const text = loadingText_.Get()) {
            text->SetText("Loading" + std::string(kDots[index]));
        }
        ++index;
        co_await engine::WaitForSeconds(kLoadingTextStep);
    }
}

void InitializeManager::SubscribeToOnlineFailures() {
    FirebaseDependencies::Current().FailureEvent.AddListener(this, &InitializeManager::OnFailure);
    SocialLogin::Current().failureEvent.AddListener(this, &InitializeManager::OnFailure);
    FirebaseAuthFlow::Current().failureEvent.AddListener(this, &InitializeManager::OnFailure);
    FirestoreLocalData::Current().failureEvent.AddListener(this, &InitializeManager::OnFailure);
}

void InitializeManager::UnsubscribeFromOnlineFailures() {
    FirebaseDependencies::Current().FailureEvent.RemoveListener(this, &InitializeManager::OnFailure);
    SocialLogin::Current().failureEvent.RemoveListener(this, &InitializeManager::OnFailure);
    FirebaseAuthFlow::Current().failureEvent.RemoveListener(this, &InitializeManager::OnFailure);
    FirestoreLocalData::Current().failureEvent.RemoveListener(this, &InitializeManager::OnFailure);
}

bool InitializeManager::IsReturningPlayerWithoutTutorialRecord() const {
    const TutorialPhraseService* const tutorialPhraseService =
        ServicesContainer::GetService<TutorialPhraseService>();
    if (tutorialPhraseService != nullptr && tutorialPhraseService->LoadedFromFile()) {
        return false;
    }
    if (FirestoreLocalData::AdoptedProgress()) {
        return true;
    }
    const DataController* const hub = DataController::I();
    if (hub != nullptr && hub->Progress().TotalRunsPerformed > 0) {
        return true;
    }
    const PlayerExperienceService* const experience =
        ServicesContainer::GetService<PlayerExperienceService>();
    if (experience != nullptr && (experience->Experience() > 0 || experience->CurrentLevel() > 1)) {
        return true;
    }
    const LocationsDataService* const locations = ServicesContainer::GetService<LocationsDataService>();
    return locations != nullptr && locations->CountOpenLocations() > 1;
}

void InitializeManager::ResetEveryProgressRecord() {
    ResetOwner<AugmentsDataController>();
    ResetOwner<WeaponDataController>();
    ResetOwner<DataController>();
    ResetOwner<EnergyDataController>();
    ResetOwner<StoreDataController>();
    ResetOwner<EvolveDataController>();
    ResetOwner<DailyWeeklyTasksDataController>();
    ResetOwner<MonthlyLoginDataController>();
    if (PlayerExperienceService* const experience =
            ServicesContainer::GetService<PlayerExperienceService>()) {
        experience->ResetProgress();
    }
    if (LocationsDataService* const locations = ServicesContainer::GetService<LocationsDataService>()) {
        locations->ResetProgress();
    }
}

} // namespace vexium
