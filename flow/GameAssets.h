#pragma once

#include "core/channels/EventCameraShake.h"
#include "core/channels/EventChestBreak.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventGainCoins.h"
#include "core/channels/EventGainHealth.h"
#include "core/channels/EventGainXp.h"
#include "core/channels/EventHaptic.h"
#include "core/channels/EventLevelUp.h"
#include "core/channels/EventWorldText.h"
#include "core/channels/IntEventChannelSO.h"
#include "core/input/InputReaderSO.h"
#include "core/scenes/SceneContainerSo.h"
#include "core/scenes/SceneSo.h"
#include "core/scenes/ScreenFadeSettingsSo.h"
#include "flow/GameSceneSO.h"
#include "flow/InitializeManagerConfigSo.h"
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
    // The shards value-changed channel and the badge update channel of the menu.
    std::shared_ptr<IntEventChannelSO> onShardsValueChangedChannel;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel;
#include "core/channels/EventCameraShake.h"
#include "core/channels/EventChestBreak.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventGainCoins.h"
#include "core/channels/EventGainHealth.h"
#include "core/channels/EventGainXp.h"
#include "core/channels/EventHaptic.h"
#include "core/channels/EventLevelUp.h"

    static std::shared_ptr<const GameAssets> CreateDefault();
};

} // namespace vexium
