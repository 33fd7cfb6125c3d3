#include "flow/GameAssets.h"

#include "core/scenes/SceneType.h"
#include "core/scenes/ScreenFadeAnimationUnit.h"
#include "core/scenes/ScreenFadeType.h"
#include "engine/tween/Ease.h"

#include <string>
#include <utility>
#include <vector>

namespace vexium {

namespace {

constexpr float kScreenFadeSeconds = 0.5f;

} // namespace

std::shared_ptr<const GameAssets> GameAssets::CreateDefault(PoolTemplateRef worldTextTemplate) {
    auto assets = std::make_shared<GameAssets>();

    using Scenes = SceneContainerSo::ScenesDictionary;
    assets->sceneContainer =
        std::make_shared<const SceneContainerSo>(Scenes(std::vector<Scenes::KeyValuePair>{
            {SceneType::Startup,
             std::make_shared<const SceneSo>(SceneType::Startup, std::string(GameSceneNames::Startup))},
            {SceneType::Menu,
             std::make_shared<const SceneSo>(SceneType::Menu, std::string(GameSceneNames::Menu))},
            {SceneType::Gameplay,
             std::make_shared<const SceneSo>(SceneType::Gameplay, std::string(GameSceneNames::Gameplay))},
        }));
    assets->gameplayScene =
        std::make_shared<const GameSceneSO>(GameSceneType::Gameplay, std::string(GameSceneNames::Gameplay));
    assets->menuScene =
        std::make_shared<const GameSceneSO>(GameSceneType::Menu, std::string(GameSceneNames::Menu));
    assets->initializeManagerConfig = std::make_shared<const InitializeManagerConfigSo>();

    using Units = ScreenFadeSettingsSo::UnitsDictionary;
    assets->screenFadeSettings =
        std::make_shared<const ScreenFadeSettingsSo>(Units(std::vector<Units::KeyValuePair>{
            {ScreenFadeType::FadeIn, ScreenFadeAnimationUnit(kScreenFadeSeconds, engine::Ease::InSine)},
            {ScreenFadeType::FadeOut, ScreenFadeAnimationUnit(kScreenFadeSeconds, engine::Ease::InSine)},
        }));
    assets->tutorialTriggerEvent = std::make_shared<TutorialTriggerEvent>();
    assets->enemyDied = std::make_shared<EventEnemyDied>();
    assets->bossBarEvent = std::make_shared<EventBossBar>();
    assets->textOnScreen = std::make_shared<EventTextOnScreen>();
    assets->onShardsValueChangedChannel = std::make_shared<IntEventChannelSO>();
    assets->updateBadgesChannel = std::make_shared<IntEventChannelSO>();
    assets->unlockAugmentEventTrigger = std::make_shared<UnlockAugmentEventTrigger>();
    assets->onAugmentsUnlockAnimationFinish = std::make_shared<IntEventChannelSO>();
    assets->onActiveLocationChanged = std::make_shared<IntEventChannelSO>();
    for (std::shared_ptr<IntEventChannelSO>* const channel :
         {&assets->onCoinsValueChangedChannel, &assets->onGemsValueChangedChannel,
          &assets->onVexiumsValueChangedChannel, &assets->onEnergyValueChangedChannel,
          &assets->onUpdateEnergyTimerChannel, &assets->onUpdateEnergySilentChannel,
          &assets->onLabKeyValueChangedChannel, &assets->onSecretKeyValueChangedChannel,
          &assets->onExperienceRewardedChannel, &assets->onDailyWeeklyValueChangedChannel}) {
        *channel = std::make_shared<IntEventChannelSO>();
    }
    assets->inputReader = std::make_shared<InputReaderSO>();
    assets->gainHealthEvent = std::make_shared<EventGainHealth>();
    assets->eventWorldText = std::make_shared<EventWorldText>();
    assets->hapticEvent = std::make_shared<EventHaptic>();
    assets->cameraShake = std::make_shared<EventCameraShake>();
    assets->gainCoinsEvent = std::make_shared<EventGainCoins>();
    assets->gainXpEvent = std::make_shared<EventGainXp>();
    assets->levelUpEvent = std::make_shared<EventLevelUp>();
    assets->chestBreakEvent = std::make_shared<EventChestBreak>();
    assets->startTutorialEvent = std::make_shared<IntEventChannelSO>();
    assets->worldTextTemplate = std::move(worldTextTemplate);
    assets->enemyShootChannels = EnemyShootChannels::Create();
    assets->run = std::make_shared<RunContext>();
    assets->weaponChannels.run = assets->run;
    return assets;
}

} // namespace vexium
