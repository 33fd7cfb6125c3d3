#pragma once

#include "core/events/MulticastEvent.h"
#include "core/scenes/SceneContainerSo.h"
#include "core/scenes/SceneSo.h"
#include "core/scenes/SceneType.h"
#include "core/services/InstantService.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"

#include <memory>
#include <utility>

namespace vexium {

// Names the game's scenes, switches the engine's active scene on request and tells listeners which
// of the game's scenes has become active. The boot, menu and gameplay scenes stay loaded side by
// side; moving between menu and run only changes the active scene.
class ScenesControlService : public InstantService {
public:
    using SceneChangedEvent = MulticastEvent<std::shared_ptr<const SceneSo>>;

    // Starts following the engine's active-scene changes.
    void InitializeService() override;

    // Makes the scene of that kind the engine's active scene. False, changing nothing, when the
    // container has no entry for the kind, or the entry's scene (found by name) is not loaded, or
    // the engine refuses it. ActiveSceneChangedEvent follows from the engine's notification, not
    // from this call (none comes when the scene was already active).
    bool TryChangeActiveScene(SceneType sceneTypeToActivate);

    // The game scene last seen becoming active; empty until the first change.
    const std::shared_ptr<const SceneSo>& ActiveScene() const { return activeScene_; }

    // Raised with the new scene each time the engine's active scene becomes one the container names.
    SceneChangedEvent ActiveSceneChangedEvent;

    // Scene set-up.
    void SetSceneContainer(std::shared_ptr<const SceneContainerSo> sceneContainer) {
        sceneContainer_ = std::move(sceneContainer);
    }

protected:
    void OnDestroy() override;

private:
    void HandleActiveSceneChanged(const engine::SceneInfo& next);

    std::shared_ptr<const SceneContainerSo> sceneContainer_;
    std::shared_ptr<const SceneSo> activeScene_;
    engine::Connection activeSceneConnection_;
};

} // namespace vexium
