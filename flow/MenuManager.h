#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "menus/PopUpDisplayController.h"

namespace vexium {

// The single-instance component of the menu scene: hides the menu when a run starts and hands
// the menu's popups to their sequencer. The return from a run joins it with the run itself.
class MenuManager : public SingletonComponent<MenuManager> {
public:
    // Stops the menu music and hides the menu's root interface.
    void DisableMenu();
    // The popup sequencer's launch step; for scene bindings (the start-up calls the sequencer itself).
    void GameLaunched();

    // The menu's popup sequencer; nullptr when the scene has none.
    PopUpDisplayController* GetPopUpDisplayController() const { return popUpDisplayController_.Get(); }

    // Scene set-up.
    void SetMainMenuUI(engine::GameObject& mainMenuUI) { mainMenuUI_ = mainMenuUI; }
    void SetPopUpDisplayController(PopUpDisplayController& controller) {
        popUpDisplayController_ = controller;
    }

protected:
    MenuManager& GetCurrentInstance() override { return *this; }

private:
    engine::Ref<engine::GameObject> mainMenuUI_;
    engine::Ref<PopUpDisplayController> popUpDisplayController_;
};

} // namespace vexium
