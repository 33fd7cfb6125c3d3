/*
 * Assembles the menu as one object tree under a root that carries MenuManager, calling the other
 * scene builders in the order their results are needed. The pages come first, because they yield
 * the bottom bar, whose navigation the not-enough prompts and the tasks popup take, and the home
 * page that is looked up by path. The popups follow and are handed on twice: to the popup
 * sequencer, and to the home page, partly as hooks. The tutorial and the menu-wide toast close the
 * build, and Advertisement is then pointed at that toast.
 */
#include "composition/MenuScene.h"
#include "composition/RewardPopUpScene.h"
#include "composition/SettingsPopUpsScene.h"
#include "composition/UnlockAugmentPopUpScene.h"

#include "composition/DailyWeeklyTasksScene.h"
#include "composition/HomePageScene.h"
#include "composition/LocationPickerScene.h"
#include "composition/MenuPagesScene.h"
#include "composition/MenuPopupsScene.h"
#include "composition/MenuTutorial.h"
#include "composition/NotEnoughPromptsScene.h"
#include "composition/OfferPopUpsScene.h"
#include "composition/TrialsPageScene.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/MenuManager.h"
#include "hud/Cheats.h"
#include "menus/MenuGlobalText.h"
#include "menus/NavigationController.h"
#include "menus/PopUpDisplayController.h"
#include "menus/locations/LocationNarrative.h"
#include "menus/tasks/DailyWeeklyTasks.h"
#include "online/Advertisement.h"
#include "popups/chapterchest/ChapterChest.h"
#include "popups/levelup/LevelUp.h"
#include "popups/monthlylogin/MonthlyLogin.h"
#include "popups/offer/OfferPopUp.h"
#include "popups/piggybank/PiggyBank.h"

#include <string>
#include <string_view>

namespace vexium {

namespace {

// Above the run's screens and the menu's pages, popups and tutorial lifts (up to 4100), so a
// popup's own answer ("No internet connection!") is never hidden under it; below the ad overlay.
constexpr int kToastSortingOrder = 4500;
constexpr engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};
// Below the plaque, whose panel starts 140 units above the bottom, and two lines high; while the
// menu shows it stands on the bottom bar instead.
constexpr engine::Vector2 kToastSize{820.0f, 116.0f};
// With the box's height this spans 14 to 14 + 116 = 130 units above the bottom, 10 short of the
// plaque's panel at 140. Raising either number uses up that gap.
constexpr float kToastLift = 14.0f;
// Used in full at the sides and by half above and below, so the label gets 820 - 40 = 780 by 116 -
// 20 = 96 units; two lines at size 38 need at least 76 of that height.
constexpr float kToastPadding = 20.0f;
constexpr float kToastFontSize = 38.0f;

} // namespace

void BuildMenuScene(engine::World& world, const GameAssets& assets) {
    engine::GameObject& root = world.CreateGameObject("MenuManager");
    MenuManager& manager = root.AddComponent<MenuManager>();

    engine::GameObject& mainMenuUI = world.CreateGameObject("MainMenuUI", &root.GetTransform());
    mainMenuUI.AddComponent<engine::Canvas>();
    manager.SetMainMenuUI(mainMenuUI);
    // The returned bar must carry a NavigationController, since two builders below take it by
    // reference.
    engine::RectTransform& bottomBar = BuildMenuPages(world, assets, mainMenuUI);

    // The developer panel, hidden until its view opens it; it goes with the menu.
    engine::GameObject& cheats = world.CreateGameObject("Cheats", &mainMenuUI.GetTransform());
    // Switched off before Cheats is added, so the component joins an object that is already
    // inactive.
    cheats.SetActive(false);
    cheats.AddComponent<Cheats>();

    engine::GameObject& popUps = world.CreateGameObject("PopUps", &root.GetTransform());
    PopUpDisplayController& popUpDisplayController = popUps.AddComponent<PopUpDisplayController>();
    popUpDisplayController.SetTutorialEvent(assets.tutorialTriggerEvent);
    popUpDisplayController.SetUpdateBadgesChannel(assets.updateBadgesChannel);
    manager.SetPopUpDisplayController(popUpDisplayController);
    manager.SetOnShardsValueChangedChannel(assets.onShardsValueChangedChannel);
    manager.SetUpdateBadgesChannel(assets.updateBadgesChannel);
    BuildUnlockAugmentPopUp(world, assets, root.GetTransform());
    PopUpDisplayController::Popups sequenced;
    // The path follows the names BuildMenuPages gives its objects, so renaming one of the three
    // means changing it here too. If nothing is found, the settings popups and the location picker
    // are not built and the sequencer receives an unset locationNarrative.
    if (engine::Transform* const home = mainMenuUI.GetTransform().Find("MenuScreen/Pages/HomePage")) {
        BuildSettingsPopUps(world, root.GetTransform(), *home);
        sequenced.locationNarrative = BuildLocationPicker(world, assets, root.GetTransform(), *home);
    }
    BuildNotEnoughPrompts(world, root.GetTransform(),
                          *bottomBar.GetGameObject().GetComponent<NavigationController>());
    // Has to precede the tasks popup, which is given the chest, and the hooks, which hold the
    // chest and the calendar.
    const MenuPopups menuPopups = BuildMenuPopups(world, assets, root.GetTransform());
    const OfferPopUps offerPopUps = BuildOfferPopUps(world, root.GetTransform());
    sequenced.levelUp = menuPopups.levelUp;
    sequenced.specialOffer = offerPopUps.specialOffer;
    sequenced.monthlyLogin = menuPopups.monthlyLogin;
    sequenced.piggyBank = offerPopUps.piggyBank;
    // `sequenced` is moved from here, so a further popup for the sequence has to be assigned above
    // this line.
    popUpDisplayController.SetPopups(std::move(sequenced));
    // One transition serves both the home page and the trials page, so it is built ahead of them.
    GameStartTransnition& startTransition = BuildStartTransition(world, root.GetTransform());
    const engine::Ref<DailyWeeklyTasks> tasksPopup = BuildDailyWeeklyTasksPopup(
        world, assets, root.GetTransform(), *bottomBar.GetGameObject().GetComponent<NavigationController>(),
        menuPopups.chapterChest);
    HomeMenuController::FeatureHooks hooks;
    // The hooks outlive this function, so each holds its own copy of a reference instead of
    // pointing at a local, and tests it on every call: once the popup is gone, the call does
    // nothing.
    hooks.openTasks = [tasksPopup] {
        if (DailyWeeklyTasks* const live = tasksPopup.Get()) {
            live->Show();
        }
    };
    hooks.openMonthlyLogin = [calendar = menuPopups.monthlyLogin] {
        if (calendar) {
            calendar->Show();
        }
    };
    hooks.openChapterChest = [chest = menuPopups.chapterChest] {
        if (chest) {
            chest->Show();
        }
    };
    BuildHomePage(world, assets, mainMenuUI, offerPopUps, startTransition, std::move(hooks));
    BuildTrialsPage(world, mainMenuUI, startTransition);
    BuildRewardPopUp(world, assets, root.GetTransform());

    BuildMenuTutorial(world, assets, root.GetTransform());

    // The menu-wide toast, over the run's screens too: on a backdrop of its own at the bottom of
    // the screen, clear of the run's counters, the revive countdown and the plaque's buttons.
    engine::GameObject& toastCanvas = engine::CreateUiObject(world, "MenuGlobalText", &root.GetTransform());
    toastCanvas.AddComponent<engine::Canvas>().SetSortingOrder(kToastSortingOrder);
    engine::CanvasScaler& scaler = toastCanvas.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kReferenceResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
    engine::GameObject& box = engine::CreateUiObject(world, "ToastBox", &toastCanvas.GetTransform());
    engine::RectTransform& boxRect = engine::EnsureRectTransform(box);
    // Anchor and pivot are both the bottom middle, so the anchored position is the gap under the
    // box and the box grows upwards from it.
    boxRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    boxRect.SetPivot({0.5f, 0.0f});
    boxRect.SetSizeDelta(kToastSize);
    boxRect.SetAnchoredPosition({0.0f, kToastLift});
    engine::Image& backdrop = box.AddComponent<engine::Image>();
    backdrop.SetColor(ui_palette::kToastBackdrop);
    backdrop.SetRaycastTarget(false);
    engine::GameObject& toast = engine::CreateUiObject(world, "Toast", &box.GetTransform());
    engine::RectTransform& toastRect = engine::EnsureRectTransform(toast);
    toastRect.StretchToParent();
    toastRect.SetOffsetMin({kToastPadding, kToastPadding * 0.5f});
    toastRect.SetOffsetMax({-kToastPadding, -kToastPadding * 0.5f});
    engine::Text& label = toast.AddComponent<engine::Text>();
    label.SetAlignment(engine::TextAlignment::MiddleCenter);
    label.SetFontSize(kToastFontSize);
    label.SetRaycastTarget(false);
    box.SetActive(false);
    // Sits on the canvas and not on the box, which was just hidden: the component stays on an
    // active object while the box is switched on and off.
    MenuGlobalText& toastText = toastCanvas.AddComponent<MenuGlobalText>();
    toastText.SetToast(box, label, &backdrop);
    toastText.KeepClearOf(bottomBar);
    // The ads and the run's screens show their toasts on the menu's.
    Advertisement::SetToastDisplay([](std::string_view text) {
        // Looked up anew for each toast, because the handler captures nothing; while there is no
        // instance, the text is dropped.
        if (MenuGlobalText* const shown = MenuGlobalText::I()) {
            shown->ShowErrorText(std::string(text));
        }
    });
}

} // namespace vexium
