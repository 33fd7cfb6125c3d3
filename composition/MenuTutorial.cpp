#include "composition/MenuTutorial.h"

#include "core/scenes/SceneType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tutorial/TutorialMenuActivator.h"
#include "tutorial/TutorialStagesController.h"

namespace vexium {

void BuildMenuTutorial(engine::World& world, const GameAssets& assets, engine::Transform& parent) {
    engine::GameObject& stagesObject = world.CreateGameObject("TutorialStages", &parent);
    stagesObject.SetActive(false);
    // The menu steps' own stage objects are not part of the menu yet, so the set holds none and no
    // step shows anything; the set still follows the step while the menu is active.
    TutorialStagesController& stages = stagesObject.AddComponent<TutorialStagesController>();

    // Set up before it is enabled, since enabling looks at the active scene at once.
    engine::GameObject& activatorObject = world.CreateGameObject("TutorialMenuActivator", &parent);
    activatorObject.SetActive(false);
    TutorialMenuActivator& activator = activatorObject.AddComponent<TutorialMenuActivator>();
    activator.SetTutorialStagesController(stages);
    if (assets.sceneContainer != nullptr && assets.sceneContainer->ContainsKey(SceneType::Menu)) {
        activator.SetAttachedActiveScene((*assets.sceneContainer)[SceneType::Menu]);
    }
    activatorObject.SetActive(true);
}

} // namespace vexium
