#pragma once

#include "core/scenes/SceneType.h"

#include <string>
#include <utility>

namespace vexium {

// Config asset naming one of the game's scenes: its kind and the engine's name of the scene.
// Shared as std::shared_ptr<const SceneSo> and compared by identity.
class SceneSo {
public:
    SceneSo(vexium::SceneType sceneType, std::string sceneName)
        : sceneType_(sceneType), sceneName_(std::move(sceneName)) {}
    SceneSo(const SceneSo&) = delete;
    SceneSo& operator=(const SceneSo&) = delete;

    vexium::SceneType SceneType() const { return sceneType_; }
    const std::string& SceneName() const { return sceneName_; }

private:
    vexium::SceneType sceneType_;
    std::string sceneName_;
};

} // namespace vexium
