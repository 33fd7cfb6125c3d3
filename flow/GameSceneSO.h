#pragma once

#include "flow/GameSceneType.h"

#include <string>
#include <utility>

namespace vexium {

// Config asset naming a scene that the start-up loads: its kind and the engine's name of it.
class GameSceneSO {
public:
    GameSceneSO(GameSceneType sceneType, std::string sceneName)
        : sceneType_(sceneType), sceneName_(std::move(sceneName)) {}

    GameSceneType SceneType() const { return sceneType_; }
    const std::string& SceneName() const { return sceneName_; }

private:
    GameSceneType sceneType_;
    std::string sceneName_;
};

} // namespace vexium
