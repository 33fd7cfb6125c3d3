/*
 * Creates the menu's root object with its manager, hangs the main menu canvas and the pop-up
 * controller beneath it, and hands both to the manager along with the channels from the game
 * assets.
 */
#include "menus/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "flow/MenuManager.h"
#include "menus/PopUpDisplayController.h"

namespace vexium {

void BuildMenuScene(engine::World& world, const GameAssets& assets) {
    engine::GameObject& root = world.CreateGameObject("MenuManager");
    MenuManager& manager = root.AddComponent<MenuManager>();

    engine::GameObject& mainMenuUI = world.CreateGameObject("MainMenuUI", &root.GetTransform());
    mainMenuUI.AddComponent<engine::Canvas>();
    manager.SetMainMenuUI(mainMenuUI);

    // A sibling of the main menu's object, not its child, so switching that object off does not
    // take the pop-ups with it.
    engine::GameObject& popUps = world.CreateGameObject("PopUps", &root.GetTransform());
    PopUpDisplayController& popUpDisplayController = popUps.AddComponent<PopUpDisplayController>();
    popUpDisplayController.SetTutorialEvent(assets.tutorialTriggerEvent);
    manager.SetPopUpDisplayController(popUpDisplayController);
    manager.SetOnShardsValueChangedChannel(assets.onShardsValueChangedChannel);
    manager.SetUpdateBadgesChannel(assets.updateBadgesChannel);
}

} // namespace vexium
