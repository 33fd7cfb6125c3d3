#pragma once

#include "core/channels/EventWorldText.h"
#include "core/pooling/PoolTemplate.h"
#include "core/scenes/SceneSo.h"
#include "core/scenes/ScenesControlService.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class WorldTextController;

// Shows the floating texts of a run: for every text raised on the world-text channel it takes a
// pooled text, colours and animates it, keeps it over its world point on the canvas every frame
// (also while the camera moves) and hands it back when it asks to be released. It listens only while
// the gameplay scene is the active scene; leaving it returns every text in flight.
class WorldTextControl : public engine::Component {
public:
    struct SceneObjects {
        PoolTemplateRef worldTextControllerTemplate;
        engine::Ref<engine::RectTransform> canvasRectTransform;
        engine::Ref<engine::CanvasScaler> canvasScaler;
        // A rectangle of the reference width centred on the canvas.
        engine::Ref<engine::RectTransform> spawnParent;
        std::shared_ptr<EventWorldText> eventWorldText;
        std::shared_ptr<const SceneSo> gameplayScene;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // The texts on screen now.
    std::vector<WorldTextController*> SpawnedWorldTexts() const;
    bool ControlActivated() const { return controlActivated_; }

protected:
    // Follows the active scene from creation to destruction.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnActiveSceneChanged(const std::shared_ptr<const SceneSo>& scene);
    void RaiseWorldText(const void* sender, const EventWorldTextConfig& config);
    void ReleaseWorldText(WorldTextController& text);
    void ClearAllTexts();
    void Place(WorldTextController& text) const;
    engine::Routine UpdateRoutine();

    SceneObjects scene_;
    std::vector<engine::Ref<WorldTextController>> spawnedWorldTexts_;
    engine::Ref<ScenesControlService> scenesControlService_;
    engine::Ref<engine::Camera> activeCamera_;
    engine::RoutineHandle updateRoutine_;
    bool controlActivated_ = false;
};

} // namespace vexium
