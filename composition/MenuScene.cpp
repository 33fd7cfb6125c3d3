#include "composition/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/MenuManager.h"
#include "hud/Cheats.h"
#include "menus/MenuGlobalText.h"
#include "menus/PopUpDisplayController.h"
#include "online/Advertisement.h"

#include <string>
#include <string_view>

namespace vexium {

namespace {

// Above the run's screens, below the ad overlay.
constexpr int kToastSortingOrder = 90;

} // namespace

void BuildMenuScene(engine::World& world, const GameAssets& assets) {
    engine::GameObject& root = world.CreateGameObject("MenuManager");
    MenuManager& manager = root.AddComponent<MenuManager>();

    engine::GameObject& mainMenuUI = world.CreateGameObject("MainMenuUI", &root.GetTransform());
    mainMenuUI.AddComponent<engine::Canvas>();
    manager.SetMainMenuUI(mainMenuUI);

    // The developer panel, hidden until its view opens it; it goes with the menu.
    engine::GameObject& cheats = world.CreateGameObject("Cheats", &mainMenuUI.GetTransform());
    cheats.SetActive(false);
    cheats.AddComponent<Cheats>();

    engine::GameObject& popUps = world.CreateGameObject("PopUps", &root.GetTransform());
    PopUpDisplayController& popUpDisplayController = popUps.AddComponent<PopUpDisplayController>();
    popUpDisplayController.SetTutorialEvent(assets.tutorialTriggerEvent);
    manager.SetPopUpDisplayController(popUpDisplayController);
    manager.SetOnShardsValueChangedChannel(assets.onShardsValueChangedChannel);
    manager.SetUpdateBadgesChannel(assets.updateBadgesChannel);

    // The menu-wide toast, over the run's screens too.
    engine::GameObject& toastCanvas = engine::CreateUiObject(world, "MenuGlobalText", &root.GetTransform());
    toastCanvas.AddComponent<engine::Canvas>().SetSortingOrder(kToastSortingOrder);
    engine::GameObject& toast = engine::CreateUiObject(world, "Toast", &toastCanvas.GetTransform());
    engine::RectTransform& toastRect = engine::EnsureRectTransform(toast);
    toastRect.SetAnchors({0.0f, 0.4f}, {1.0f, 0.6f});
    toastRect.SetSizeDelta({0.0f, 0.0f});
    engine::Text& label = toast.AddComponent<engine::Text>();
    label.SetAlignment(engine::TextAlignment::MiddleCenter);
    label.SetRaycastTarget(false);
    toast.SetActive(false);
    toastCanvas.AddComponent<MenuGlobalText>().SetToast(toast, label);
    // The ads and the run's screens show their toasts on the menu's.
    Advertisement::SetToastDisplay([](std::string_view text) {
        if (MenuGlobalText* const shown = MenuGlobalText::I()) {
            shown->ShowErrorText(std::string(text));
        }
    });
}

} // namespace vexium
