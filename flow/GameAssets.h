#pragma once

#include "core/channels/EnemyShootChannels.h"
#include "core/channels/EventBossBar.h"
#include "core/channels/EventCameraShake.h"
#include "core/channels/EventChestBreak.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventGainCoins.h"
#include "core/channels/EventGainHealth.h"
#include "core/channels/EventGainXp.h"
#include "core/channels/EventHaptic.h"
#include "core/channels/EventLevelUp.h"
#include "core/channels/EventTextOnScreen.h"
#include "core/channels/EventWorldText.h"
#include "core/channels/IntEventChannelSO.h"
#include "core/input/InputReaderSO.h"
#include "core/pooling/PoolTemplate.h"
#include "core/scenes/SceneContainerSo.h"
#include "core/scenes/SceneSo.h"
#include "core/scenes/ScreenFadeSettingsSo.h"
#include "data/augments/UnlockAugmentEventTrigger.h"
#include "flow/GameSceneSO.h"
#include "flow/InitializeManagerConfigSo.h"
#include "flow/run/RunContext.h"
#include "tutorial/TutorialTriggerEvent.h"
#include "weapons/WeaponChannels.h"

#include <memory>
#include <string_view>

namespace vexium {

// The engine's names of the game's three scenes.
struct GameSceneNames {
    static constexpr std::string_view Startup = "Startup";
    static constexpr std::string_view Menu = "Menu";
    static constexpr std::string_view Gameplay = "Gameplay";
};

// The config assets that the game's scenes share, made once and handed to every scene builder, so
// every holder of an asset talks over the same object.
struct GameAssets {
    std::shared_ptr<const SceneContainerSo> sceneContainer;
    std::shared_ptr<const GameSceneSO> gameplayScene;
    std::shared_ptr<const GameSceneSO> menuScene;
    std::shared_ptr<const InitializeManagerConfigSo> initializeManagerConfig;
    std::shared_ptr<const ScreenFadeSettingsSo> screenFadeSettings;
    // The menu scene's tutorial trigger codes.
    std::shared_ptr<TutorialTriggerEvent> tutorialTriggerEvent;
    // The death announcements of enemies.
    std::shared_ptr<EventEnemyDied> enemyDied;
    // A boss's health for the boss bar, and the wave spawner's alert texts.
    std::shared_ptr<EventBossBar> bossBarEvent;
    std::shared_ptr<EventTextOnScreen> textOnScreen;
    // The shards value-changed channel and the badge update channel of the menu.
    std::shared_ptr<IntEventChannelSO> onShardsValueChangedChannel;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel;
    // The weaponry page's newly unlocked augments, and the close of the popup that shows them.
    std::shared_ptr<UnlockAugmentEventTrigger> unlockAugmentEventTrigger;
    std::shared_ptr<IntEventChannelSO> onAugmentsUnlockAnimationFinish;
    // Raised with 0 when the player picks another location for the next run.
    std::shared_ptr<IntEventChannelSO> onActiveLocationChanged;
    // The value-changed channels of the player's other counters, raised by their data owners (the
    // daily and weekly one by the task rows) and heard by the menu's header counters.
    std::shared_ptr<IntEventChannelSO> onCoinsValueChangedChannel;
    std::shared_ptr<IntEventChannelSO> onGemsValueChangedChannel;
    std::shared_ptr<IntEventChannelSO> onVexiumsValueChangedChannel;
    std::shared_ptr<IntEventChannelSO> onEnergyValueChangedChannel;
    std::shared_ptr<IntEventChannelSO> onUpdateEnergyTimerChannel;
    std::shared_ptr<IntEventChannelSO> onUpdateEnergySilentChannel;
    std::shared_ptr<IntEventChannelSO> onLabKeyValueChangedChannel;
    std::shared_ptr<IntEventChannelSO> onSecretKeyValueChangedChannel;
    std::shared_ptr<IntEventChannelSO> onExperienceRewardedChannel;
    std::shared_ptr<IntEventChannelSO> onDailyWeeklyValueChangedChannel;
    // The weapons' cooldowns, shots and hit effects.
    WeaponChannels weaponChannels;
    // The shared input reader; started by the installation.
    std::shared_ptr<InputReaderSO> inputReader;
    // What the hero's damage intake talks over.
    std::shared_ptr<EventGainHealth> gainHealthEvent;
    std::shared_ptr<EventWorldText> eventWorldText;
    std::shared_ptr<EventHaptic> hapticEvent;
    std::shared_ptr<EventCameraShake> cameraShake;
    // What the run's pickups hand out beyond health: coins to the HUD, experience to the level bar,
    // and the levels it gains.
    std::shared_ptr<EventGainCoins> gainCoinsEvent;
    std::shared_ptr<EventGainXp> gainXpEvent;
    std::shared_ptr<EventLevelUp> levelUpEvent;
    // A chest broken by a hero shot.
    std::shared_ptr<EventChestBreak> chestBreakEvent;
    // The shooting enemies' shots, for the projectile pool.
    EnemyShootChannels enemyShootChannels;

    // The run in progress, which the run's templates and services read.
    std::shared_ptr<RunContext> run;

    // The tutorial's call for the hero's tooltip.
    std::shared_ptr<IntEventChannelSO> startTutorialEvent;
    // The floating text's template, kept by the pooling service.
    PoolTemplateRef worldTextTemplate;

    // The world texts' template comes from the HUD, which sits above the game's flow: the installer
    // hands it in.
    static std::shared_ptr<const GameAssets> CreateDefault(PoolTemplateRef worldTextTemplate = nullptr);
};

} // namespace vexium
