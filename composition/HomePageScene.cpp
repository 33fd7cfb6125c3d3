/*
 * Builds the menu's home page and the "Get ready!" overlay that covers the menu when a game
 * starts. The page object already exists in the menu; this code finds it, hides it, fills its
 * panel with buttons, badges and labels, and collects references to them in
 * HomeMenuController::Parts. Button presses go back to the controller through small callbacks that
 * tolerate its destruction. The controller gets parts, badge channel and hooks before the page
 * returns to its former state, so the start transition and the offer popups have to be built
 * first.
 */
#include "composition/HomePageScene.h"

#include "core/ui/GameStartTransnition.h"
#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"

#include <string>
#include <utility>

namespace vexium {

namespace {

namespace widgets = hud_widgets;

// Over the pages, the popups and the reward popup: the fade hides the whole menu.
constexpr int kTransitionSortingOrder = 3000;
// Width and height, in canvas units, that the overlay's sizes are laid out for: a portrait screen.
constexpr engine::Vector2 kTransitionReferenceResolution{1080.0f, 1920.0f};
// The features sit in two rows between the location panel at the top and Play at the bottom.
constexpr engine::Vector2 kFeatureSize{300.0f, 160.0f};
// Offsets run down from the panel's top edge, so they are negative. A feature row 160 high that
// starts at -660 ends at -820, which leaves 20 units before the offer row at -840. Changing a
// height or a top means checking this gap again.
constexpr float kFeatureRowTop = -660.0f;
constexpr float kOfferRowTop = -840.0f;
constexpr engine::Vector2 kOfferSize{460.0f, 240.0f};
// On a panel 1080 wide, three features of 300 leave 980 - 900 = 80 too little for nothing but the
// margins: they sit at 40 to 340, 390 to 690 and 740 to 1040, with 50 between them.
constexpr float kSideMargin = 40.0f;
constexpr engine::Color kFeatureButton{0.22f, 0.26f, 0.36f, 1.0f};
// Shared by the locked features and the closed special offer, so a change shows in both.
constexpr engine::Color kLockedLook{0.2f, 0.21f, 0.24f, 1.0f};
constexpr engine::Color kPiggyButton{0.55f, 0.25f, 0.45f, 1.0f};
constexpr engine::Color kPiggyGlow{1.0f, 0.75f, 0.9f, 0.45f};
constexpr engine::Color kOfferButton{0.7f, 0.42f, 0.12f, 1.0f};
constexpr engine::Color kPlayButton{0.2f, 0.65f, 0.3f, 1.0f};

// Turns a controller method into a button callback. It holds a Ref instead of a plain reference,
// so a press that arrives after the controller is gone does nothing.
std::function<void()> HomeCall(HomeMenuController& home, void (HomeMenuController::*method)()) {
    return [target = engine::Ref<HomeMenuController>(home), method] {
        if (HomeMenuController* const live = target.Get()) {
            (live->*method)();
        }
    };
}

// The same for const methods. A pointer to a const member function is a type of its own and does
// not convert to the non-const one, so HomeCall cannot take it.
std::function<void()> HomeConstCall(HomeMenuController& home, void (HomeMenuController::*method)() const) {
    return [target = engine::Ref<HomeMenuController>(home), method] {
        if (const HomeMenuController* const live = target.Get()) {
            (live->*method)();
        }
    };
}

// The dot becomes a child of the object it marks, so it moves and hides together with it.
engine::GameObject& RedDot(engine::World& world, const std::string& name, engine::GameObject& on) {
    return widgets::RedDot(world, name, on.GetTransform(), 40.0f);
}

// A feature's look below its account level: greyed, with the lock and the level it opens at.
engine::GameObject& LockedLook(engine::World& world, const std::string& name, engine::Transform& panel,
                               const widgets::Place& place, const std::string& title, int level) {
    // Uses the same place as the real button but hangs on the panel, not on the button. That lets
    // the controller show one and hide the other.
    engine::Image& look = widgets::Picture(world, name, panel, place, kLockedLook);
    engine::Transform& inside = look.GetGameObject().GetTransform();
    widgets::Picture(world, name + "Icon", inside, {{0.0f, 0.5f}, {20.0f, 0.0f}, {70.0f, 70.0f}},
                     ui_palette::kWhite, "MenuLock");
    widgets::Label(world, name + "Title", inside, {{1.0f, 1.0f}, {-15.0f, -15.0f}, {190.0f, 60.0f}}, title,
                   36.0f);
    // The number comes from the controller's own level constant, so the text follows the rule: a
    // level of 5 reads "Level 5".
    engine::Text& unlock =
        widgets::Label(world, name + "Level", inside, {{1.0f, 0.0f}, {-15.0f, 15.0f}, {190.0f, 50.0f}},
                       "Level " + std::to_string(level), 32.0f);
    unlock.SetColor(ui_palette::kGold);
    return look.GetGameObject();
}

// Slot 0, 1 or 2 of the feature row, from the left.
widgets::Place FeatureSlot(int slot) {
    // The slot gives the horizontal anchor, and the margin's sign follows from it. Slot 0 has
    // anchor 0 and offset 40 from the left edge, slot 1 has anchor 0.5 and offset 0, slot 2 has
    // anchor 1 and offset -40 from the right edge. Only slots 0 to 2 give an anchor within the
    // panel.
    const float anchor = 0.5f * static_cast<float>(slot);
    return {{anchor, 1.0f}, {kSideMargin * (1.0f - anchor * 2.0f), kFeatureRowTop}, kFeatureSize};
}

// The path is fixed and the result is used without a test, so the menu with its pages must be
// built before the home page.
engine::GameObject& FindHomePage(engine::GameObject& mainMenuUI) {
    engine::Transform* const page = mainMenuUI.GetTransform().Find("MenuScreen/Pages/HomePage");
    return page->GetGameObject();
}

} // namespace

// The canvas object stays active and carries the component, while only the overlay below it is
// hidden. The component can therefore be called while nothing is on screen.
GameStartTransnition& BuildStartTransition(engine::World& world, engine::Transform& parent) {
    engine::GameObject& canvasObject = engine::CreateUiObject(world, "StartTransition", &parent);
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(kTransitionSortingOrder);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kTransitionReferenceResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
    engine::GameObject& overlay =
        widgets::Cover(world, "StartTransitionOverlay", canvasObject.GetTransform());
    // Slightly see-through: at an alpha of 0.92 a trace of the menu remains visible.
    overlay.AddComponent<engine::Image>().SetColor(ui_palette::kShade.WithAlpha(0.92f));
    widgets::Label(world, "StartTransitionText", overlay.GetTransform(), {{0.5f, 0.5f}, {}, {700.0f, 120.0f}},
                   "Get ready!", 80.0f);
    // Hidden before the component receives it, so the menu does not open under the overlay.
    overlay.SetActive(false);
    GameStartTransnition& transition = canvasObject.AddComponent<GameStartTransnition>();
    transition.SetTransnition(overlay, nullptr);
    return transition;
}

HomeMenuController& BuildHomePage(engine::World& world, const GameAssets& assets,
                                  engine::GameObject& mainMenuUI, const OfferPopUps& popups,
                                  GameStartTransnition& transition, HomeMenuController::FeatureHooks hooks) {
    engine::GameObject& page = FindHomePage(mainMenuUI);
    // Remembered so that building does not change which page is showing: a page that was hidden
    // stays hidden at the end.
    const bool wasActive = page.ActiveSelf();
    // Built while hidden, so the page wakes with every part handed over.
    page.SetActive(false);
    engine::Transform& panel = page.GetTransform().Find("Panel")->GetGameObject().GetTransform();
    // Added while the page is off, yet needed at once, because the button callbacks below refer to
    // it.
    HomeMenuController& home = page.AddComponent<HomeMenuController>();
    HomeMenuController::Parts parts;
    parts.transitionScreen = transition;
    // Both popups are dereferenced here, so they have to exist before this call.
    parts.piggyBank = *popups.piggyBank;
    parts.specialOffer = *popups.specialOffer;

    // A row of the tasks, the calendar and the chapter chest.
    engine::GameObject& tasks =
        widgets::PushButton(world, "TasksButton", panel, FeatureSlot(0), kFeatureButton, "Tasks",
                            HomeConstCall(home, &HomeMenuController::OpenTasks))
            .GetGameObject();
    // Button, badge and locked look go to the controller as separate parts. The badge sits inside
    // the button; the locked look stands beside it in the same slot.
    parts.dailyTasksButton = tasks;
    parts.dailyWeeklyTasksBadge = RedDot(world, "TasksBadge", tasks);
    parts.dailyTasksButtonLocked = LockedLook(world, "TasksButtonLocked", panel, FeatureSlot(0), "Tasks",
                                              HomeMenuController::TasksLevel);
    engine::GameObject& calendar =
        widgets::PushButton(world, "MonthlyLoginButton", panel, FeatureSlot(1), kFeatureButton, "Calendar",
                            HomeConstCall(home, &HomeMenuController::OpenMonthlyLogin))
            .GetGameObject();
    parts.monthlyLoginButton = calendar;
    parts.monthlyLoginBadge = RedDot(world, "MonthlyLoginBadge", calendar);
    parts.monthlyLoginButtonLocked = LockedLook(world, "MonthlyLoginButtonLocked", panel, FeatureSlot(1),
                                                "Calendar", HomeMenuController::MonthlyLoginLevel);
    engine::GameObject& chest =
        widgets::PushButton(world, "ChapterChestButton", panel, FeatureSlot(2), kFeatureButton,
                            "Chapter chest", HomeConstCall(home, &HomeMenuController::OpenChapterChest))
            .GetGameObject();
    // Only the badge is handed over for the chest. It has no locked look, so the controller gets
    // no pair to switch between.
    parts.chapterChestBadge = RedDot(world, "ChapterChestBadge", chest);

    // Under it the piggy bank with its glow, title and amount, and the special offer.
    const widgets::Place piggyPlace{{0.0f, 1.0f}, {kSideMargin, kOfferRowTop}, kOfferSize};
    // Made before the piggy bank button, so that it lies behind it among the panel's children. It
    // reaches 16 units past the button on each side: left 40 - 16 = 24, top -840 + 16 = -824, and
    // a size of 492 by 272 against 460 by 240.
    engine::Image& glow = widgets::Picture(world, "PiggyBankGlow", panel,
                                           {{0.0f, 1.0f},
                                            {kSideMargin - 16.0f, kOfferRowTop + 16.0f},
                                            {kOfferSize.x + 32.0f, kOfferSize.y + 32.0f}},
                                           kPiggyGlow);
    // The glow is larger than the button, so without this its rim could catch presses.
    glow.SetRaycastTarget(false);
    parts.piggyBankGlowAnimation = glow.GetGameObject();
    glow.GetGameObject().SetActive(false);
    // The button's own label is empty because title, picture and amount are separate children, two
    // of which the controller needs to reach.
    engine::GameObject& piggy = widgets::PushButton(world, "PiggyBankButton", panel, piggyPlace, kPiggyButton,
                                                    "", HomeCall(home, &HomeMenuController::ShowPiggyBank))
                                    .GetGameObject();
    parts.piggyBankButtonObject = piggy;
    engine::Transform& piggyInside = piggy.GetTransform();
    parts.piggyBankTitleText =
        widgets::Label(world, "PiggyBankTitle", piggyInside, {{0.5f, 1.0f}, {0.0f, -14.0f}, {430.0f, 60.0f}},
                       "Piggy Bank", 34.0f);
    engine::Image& piggyPicture =
        widgets::Picture(world, "PiggyBankPicture", piggyInside,
                         {{0.0f, 0.0f}, {30.0f, 24.0f}, {120.0f, 120.0f}}, ui_palette::kWhite, "Gems");
    // The picture lies over the button and must let presses through to it.
    piggyPicture.SetRaycastTarget(false);
    engine::Animator& piggyAnimation = piggyPicture.GetGameObject().AddComponent<engine::Animator>();
    // Starts disabled, and the controller gets the reference to switch it on.
    piggyAnimation.SetEnabled(false);
    parts.piggyBankAnimation = piggyAnimation;
    parts.piggyBankAmountText = widgets::Label(world, "PiggyBankButtonAmount", piggyInside,
                                               {{1.0f, 0.0f}, {-24.0f, 40.0f}, {200.0f, 90.0f}}, "", 64.0f,
                                               engine::TextAlignment::MiddleRight);

    // Mirrors the piggy bank at the right edge. Two offers of 460 and two margins of 40 take 1000
    // units, which leaves 80 between them on a panel 1080 wide.
    const widgets::Place offerPlace{{1.0f, 1.0f}, {-kSideMargin, kOfferRowTop}, kOfferSize};
    engine::GameObject& offer =
        widgets::PushButton(world, "SpecialOfferButton", panel, offerPlace, kOfferButton, "",
                            HomeCall(home, &HomeMenuController::ShowSpecialOffer))
            .GetGameObject();
    parts.specialOfferButton = offer;
    widgets::Label(world, "SpecialOfferTitle", offer.GetTransform(),
                   {{0.5f, 1.0f}, {0.0f, -24.0f}, {430.0f, 70.0f}}, "Special Offer", 42.0f);
    parts.specialOfferTimerText = widgets::Label(world, "SpecialOfferTimer", offer.GetTransform(),
                                                 {{0.5f, 0.0f}, {0.0f, 22.0f}, {300.0f, 64.0f}}, "", 44.0f);
    // The offer's closed look, kept hidden; it carries the second copy of the countdown.
    engine::Image& closed =
        widgets::Picture(world, "SpecialOfferButtonClosed", panel, offerPlace, kLockedLook);
    // A label cannot be in two places, so the countdown has one text in each look and the
    // controller receives both.
    parts.specialOfferTimerText2 =
        widgets::Label(world, "SpecialOfferTimer2", closed.GetGameObject().GetTransform(),
                       {{0.5f, 0.5f}, {}, {300.0f, 64.0f}}, "", 44.0f);
    parts.specialOfferButtonClosed = closed.GetGameObject();

    // Play, with what it costs.
    engine::Button& play =
        widgets::PushButton(world, "PlayButton", panel, {{0.5f, 0.0f}, {0.0f, 90.0f}, {560.0f, 200.0f}},
                            kPlayButton, "", HomeCall(home, &HomeMenuController::PlayGame));
    engine::Transform& playInside = play.GetGameObject().GetTransform();
    widgets::Label(world, "PlayTitle", playInside, {{0.5f, 1.0f}, {0.0f, -18.0f}, {400.0f, 100.0f}}, "Play",
                   84.0f);
    widgets::Picture(world, "PlayCostIcon", playInside, {{0.5f, 0.0f}, {-40.0f, 18.0f}, {56.0f, 56.0f}},
                     ui_palette::kWhite, "Energy")
        .SetRaycastTarget(false);
    // Written from the controller's constant, so the price shown cannot drift from the constant.
    // It is set once here and is not among the parts.
    widgets::Label(world, "PlayCost", playInside, {{0.5f, 0.0f}, {30.0f, 18.0f}, {80.0f, 56.0f}},
                   std::to_string(HomeMenuController::PlayEnergyCost), 44.0f,
                   engine::TextAlignment::MiddleLeft);

    // The parts are complete only at this point and are moved away. All three hand-overs come
    // before the page is switched back on, because the controller may wake at that moment.
    home.SetParts(std::move(parts));
    home.SetUpdateBadgesChannel(assets.updateBadgesChannel);
    home.SetFeatureHooks(std::move(hooks));
    page.SetActive(wasActive);
    return home;
}

} // namespace vexium
