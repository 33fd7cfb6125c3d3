#include "core/scenes/ScenesControlService.h"

#include "engine/core/World.h"

namespace vexium {

void ScenesControlService::InitializeService() {
    activeSceneConnection_ = GetWorld().Scenes().activeSceneChanged.Connect(
        [this](const engine::SceneInfo& /*previous*/, const engine::SceneInfo& next) {
            HandleActiveSceneChanged(next);
        });
}

bool ScenesControlService::TryChangeActiveScene(SceneType sceneTypeToActivate) {
    if (sceneContainer_ == nullptr || !sceneContainer_->ContainsKey(sceneTypeToActivate)) {
        return false;
    }
    const std::shared_ptr<const SceneSo>& entry = (*sceneContainer_)[sceneTypeToActivate];
    if (entry == nullptr) {
        return false;
    }
    engine::SceneManager& scenes = GetWorld().Scenes();
    const engine::SceneInfo scene = scenes.FindScene(entry->SceneName());
    if (!scene.loaded) {
        return false;
    }
    return scenes.SetActiveScene(scene.handle);
}

void ScenesControlService::HandleActiveSceneChanged(const engine::SceneInfo& next) {
    if (sceneContainer_ == nullptr) {
        return;
    }
    for (const std::shared_ptr<const SceneSo>& scene : sceneContainer_->ScenesCollection()) {
        if (scene != nullptr && scene->SceneName() == next.name) {
            activeScene_ = scene;
            ActiveSceneChangedEvent.Invoke(scene);
            return;
        }
    }
}

void ScenesControlService::OnDestroy() {
    activeSceneConnection_.Disconnect();
}

} // namespace vexium
