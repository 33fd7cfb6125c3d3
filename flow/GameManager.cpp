#include "flow/GameManager.h"

#include "core/scenes/SceneType.h"
#include "core/services/ServicesContainer.h"
#include "engine/platform/Log.h"

#include <string>

namespace vexium {

namespace {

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

void GameManager::Awake() {
    SingletonComponent::Awake();
    scenesControlService_ = ServicesContainer::GetService<ScenesControlService>();
}

void GameManager::PrepareGame(GameMode gm) {
    gameMode = gm;
    if (ScenesControlService* const scenes = scenesControlService_.Get()) {
        scenes->TryChangeActiveScene(SceneType::Gameplay);
    }
    engine::Log::Info("GameManager: a run starts in mode " + ModeName(gm));
    gameStatus_ = true;
}

} // namespace vexium
