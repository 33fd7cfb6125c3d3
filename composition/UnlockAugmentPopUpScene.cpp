/*
 * Builds the popup that presents newly unlocked augments: a canvas with its own sorting order, a
 * dark shade that takes the tap, a panel with caption and hint, and a template from which the
 * cards are made. The UnlockAugment component sits on the canvas object, while the visible parts
 * lie under a container below it. At the end the container is hidden and the canvas activated, so
 * the popup is awake and listening with nothing on screen.
 */
#include "composition/UnlockAugmentPopUpScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "popups/unlockaugment/UnlockAugment.h"
#include "popups/unlockaugment/UnlockAugmentItem.h"

namespace vexium {

namespace {

// Above the menu's pages and bar (563), below the not-enough prompts (900) and the reward popup.
constexpr int kUnlockAugmentSortingOrder = 700;
// The sizes below are in units of this resolution; the panel's 980 leaves 50 on each side of the
// 1080 width.
constexpr engine::Vector2 kUnlockAugmentReferenceResolution{1080.0f, 1920.0f};
// Two rows of three cards between the caption and the hint.
constexpr engine::Vector2 kUnlockPanelSize{980.0f, 1060.0f};
// The step includes the gap: 310 - 280 and 350 - 320 both leave 30. Three cards span 2 * 310 + 280
// = 900 of the panel's 980, and two rows 350 + 320 = 670 of its 1060, which leaves 390 for the
// caption and the hint.
constexpr engine::Vector2 kUnlockCardSize{280.0f, 320.0f};
constexpr engine::Vector2 kUnlockCardStep{310.0f, 350.0f};

// The builder captures nothing and takes the world from the card it is given, so the template does
// not depend on the popup's objects. Frame, picture and name start without content and are passed
// to UnlockAugmentItem, which has to be added last because it needs all three.
engine::Prefab UnlockAugmentCardTemplate() {
    return engine::Prefab("UnlockAugmentItem", [](engine::GameObject& card) {
        engine::World& world = card.GetWorld();
        engine::RectTransform& rect = engine::EnsureRectTransform(card);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(kUnlockCardSize);
        engine::Image& holder = card.AddComponent<engine::Image>();
        // Like the panel, the cards must not catch the tap meant for the shade behind them.
        holder.SetRaycastTarget(false);
        engine::Image& icon =
            hud_widgets::Picture(world, "AugmentImage", card.GetTransform(),
                                 {{0.5f, 0.5f}, {0.0f, 30.0f}, {170.0f, 170.0f}}, ui_palette::kWhite);
        icon.SetRaycastTarget(false);
        engine::Text& name = hud_widgets::Label(world, "AugmentName", card.GetTransform(),
                                                {{0.5f, 0.0f}, {0.0f, 14.0f}, {250.0f, 64.0f}}, "", 34.0f);
        card.AddComponent<UnlockAugmentItem>().SetParts(holder, icon, name);
    });
}

} // namespace

void BuildUnlockAugmentPopUp(engine::World& world, const GameAssets& assets, engine::Transform& parent) {
    engine::GameObject& canvasObject = engine::CreateUiObject(world, "UnlockAugmentPopUp", &parent);
    // Built while inactive, so the popup starts listening with its channels handed over.
    canvasObject.SetActive(false);
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(kUnlockAugmentSortingOrder);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kUnlockAugmentReferenceResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);

    engine::GameObject& container =
        hud_widgets::Cover(world, "UnlockAugmentContainer", canvasObject.GetTransform());
    engine::Image& shade = container.AddComponent<engine::Image>();
    shade.SetColor(ui_palette::kShade.WithAlpha(0.75f));
    engine::Image& panelBack = hud_widgets::Picture(world, "Panel", container.GetTransform(),
                                                    {{0.5f, 0.5f}, {}, kUnlockPanelSize}, ui_palette::kPanel);
    // The panel lets taps through to the shade: a tap anywhere continues.
    panelBack.SetRaycastTarget(false);
    engine::Transform& panel = panelBack.GetGameObject().GetTransform();
    hud_widgets::Label(world, "UnlockAugmentCaption", panel, {{0.5f, 1.0f}, {0.0f, -30.0f}, {800.0f, 100.0f}},
                       "New augments", 64.0f);
    // Its small size does not matter: it marks the point the cards are arranged around.
    engine::GameObject& center =
        hud_widgets::Group(world, "UnlockAugmentCenter", panel, {{0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f}});
    engine::Text& hint =
        hud_widgets::Label(world, "TapToContinueText", panel, {{0.5f, 0.0f}, {0.0f, 30.0f}, {700.0f, 70.0f}},
                           "Tap to continue", 40.0f);
    hint.SetColor(ui_palette::kDescriptionText);

    // Placed on the canvas object and not on the container, so that hiding the container does not
    // switch the popup itself off.
    UnlockAugment& popup = canvasObject.AddComponent<UnlockAugment>();
    popup.SetContainer(container);
    popup.SetUnlockAugmentEventTrigger(assets.unlockAugmentEventTrigger);
    popup.SetTutorialEvent(assets.tutorialTriggerEvent);
    popup.SetOnAugmentsUnlockAnimationFinish(assets.onAugmentsUnlockAnimationFinish);
    popup.SetTypeSprites(
        {"AugmentFrameCommon", "AugmentFrameRare", "AugmentFrameEpic", "AugmentFrameLegendary"});
    popup.SetCenter(center);
    popup.SetRewardTemplate(UnlockAugmentCardTemplate());
    // The 3 is the number of cards in a row and belongs with the panel's width; a fourth column
    // would need 3 * 310 + 280 = 1210 units.
    popup.SetCardLayout(kUnlockCardStep, 3);

    // The button shares the object with the shade, which is its target graphic and covers the
    // whole container, so a tap outside the panel counts too.
    engine::Button& tap = container.AddComponent<engine::Button>();
    tap.SetTargetGraphic(&shade);
    tap.onClick.AddListener(container, [target = engine::Ref<UnlockAugment>(popup)] {
        if (UnlockAugment* const live = target.Get()) {
            live->TapToContinue();
        }
    });
    // This order matters: with the container already hidden, activating the canvas starts the
    // popup without showing an empty panel.
    container.SetActive(false);
    canvasObject.SetActive(true);
}

} // namespace vexium
