#pragma once

#include "core/scenes/SceneSo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <utility>

namespace vexium {

class ScenesControlService;
class TutorialStagesController;

// Binds the menu scene's tutorial stage set to the menu: while the menu is the active scene the set
// is shown and follows the tutorial step; when another scene becomes active the set is hidden, so it
// stops following until the menu comes back. It sits beside the set, not on it, so that it goes on
// hearing the scene changes while the set is hidden.
class TutorialMenuActivator : public engine::Component {
public:
    // Whether the set is shown and following the step.
    bool IsTutorialActive() const { return isTutorialActive_; }

    // Scene set-up.
    void SetTutorialStagesController(TutorialStagesController& stages) { tutorialStagesController_ = stages; }
    void SetAttachedActiveScene(std::shared_ptr<const SceneSo> menuScene) {
        attachedActiveScene_ = std::move(menuScene);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnActiveSceneChanged(const std::shared_ptr<const SceneSo>& scene);

    engine::Ref<TutorialStagesController> tutorialStagesController_;
    std::shared_ptr<const SceneSo> attachedActiveScene_;
    engine::Ref<ScenesControlService> scenesControlService_;
    bool isTutorialActive_ = false;
};

} // namespace vexium
