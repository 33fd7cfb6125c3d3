#include "composition/OfferPopUpsScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "popups/offer/OfferPopUp.h"
#include "popups/piggybank/PiggyBank.h"

namespace vexium {

namespace {

namespace widgets = hud_widgets;

// Above the pages and the bottom bar (563), below the not-enough prompts (900) and the reward popup
// (1000).
constexpr int kOfferPopUpsSortingOrder = 800;
constexpr engine::Vector2 kOfferReferenceResolution{1080.0f, 1920.0f};
constexpr engine::Color kPiggyFill{1.0f, 0.5f, 0.75f, 1.0f};
constexpr engine::Color kBarFrame{0.25f, 0.27f, 0.32f, 1.0f};
constexpr engine::Color kOfferAccent{0.95f, 0.6f, 0.2f, 1.0f};

// A hidden shade over the whole screen that takes the taps meant for the pages below.
engine::GameObject& OfferShade(engine::World& world, const std::string& name, engine::Transform& parent) {
    engine::GameObject& shade = widgets::Cover(world, name, parent);
    shade.AddComponent<engine::Image>().SetColor(ui_palette::kShade.WithAlpha(0.7f));
    return shade;
}

template <class PopUp, class Method> std::function<void()> OfferCall(PopUp& popup, Method method) {
    return [target = engine::Ref<PopUp>(popup), method] {
        if (PopUp* const live = target.Get()) {
            (live->*method)();
        }
    };
}

PiggyBank& BuildPiggyBankPopUp(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& shade = OfferShade(world, "PiggyBankPopUp", canvas);
    PiggyBank& piggy = shade.AddComponent<PiggyBank>();
    engine::Transform& panel = widgets::Picture(world, "Panel", shade.GetTransform(),
                                                {{0.5f, 0.5f}, {}, {980.0f, 1040.0f}}, ui_palette::kPanel)
                                   .GetTransform();
    widgets::Label(world, "PiggyBankCaption", panel, {{0.5f, 1.0f}, {0.0f, -30.0f}, {640.0f, 90.0f}},
                   "Piggy Bank", 64.0f);
    widgets::PushButton(world, "PiggyBankCloseButton", panel,
                        {{1.0f, 1.0f}, {-30.0f, -30.0f}, {90.0f, 90.0f}}, ui_palette::kQuietButton, "X",
                        OfferCall(piggy, &PiggyBank::Hide));

    PiggyBank::Parts parts;
    parts.level = widgets::Label(world, "PiggyBankLevel", panel,
                                 {{0.5f, 1.0f}, {0.0f, -130.0f}, {500.0f, 60.0f}}, "", 44.0f);
    widgets::Picture(world, "PiggyBankIcon", panel, {{0.5f, 1.0f}, {0.0f, -220.0f}, {200.0f, 200.0f}},
                     ui_palette::kWhite, "Gems");
    parts.xValue = widgets::Label(world, "PiggyBankValue", panel,
                                  {{0.5f, 1.0f}, {0.0f, -440.0f}, {400.0f, 90.0f}}, "", 72.0f);
    parts.xValue->SetColor(ui_palette::kGold);

    widgets::Picture(world, "PiggyBankBar", panel,
                     {{0.5f, 1.0f}, {0.0f, -560.0f}, {PiggyBank::FillWidth, 70.0f}}, kBarFrame);
    engine::Image& fill =
        widgets::Picture(world, "PiggyBankFill", panel,
                         {{0.5f, 1.0f}, {-PiggyBank::FillWidth * 0.5f, -560.0f}, {0.0f, 70.0f}}, kPiggyFill);
    engine::RectTransform& fillRect = engine::EnsureRectTransform(fill.GetGameObject());
    fillRect.SetPivot({0.0f, 1.0f});
    parts.bar = fillRect;
    parts.currentAmount = widgets::Label(world, "PiggyBankAmount", panel,
                                         {{0.5f, 1.0f}, {-300.0f, -640.0f}, {260.0f, 60.0f}}, "", 44.0f);
    parts.maxThreshold = widgets::Label(world, "PiggyBankThreshold", panel,
                                        {{0.5f, 1.0f}, {300.0f, -640.0f}, {260.0f, 60.0f}}, "", 44.0f);
    parts.refreshTime = widgets::Label(world, "PiggyBankRefreshTime", panel,
                                       {{0.5f, 1.0f}, {0.0f, -720.0f}, {700.0f, 60.0f}}, "", 42.0f);

    const widgets::Place takePlace{{0.5f, 0.0f}, {0.0f, 50.0f}, {520.0f, 140.0f}};
    parts.enabledButton =
        widgets::PushButton(world, "PiggyBankTakeButton", panel, takePlace, ui_palette::kAdButton,
                            "Take the gems", OfferCall(piggy, &PiggyBank::TakePiggyBank))
            .GetGameObject();
    // The greyed twin below the threshold: it answers no tap.
    engine::Image& disabled =
        widgets::Picture(world, "PiggyBankTakeDisabled", panel, takePlace, ui_palette::kQuietButton);
    widgets::Label(world, "PiggyBankTakeDisabledLabel", disabled.GetGameObject().GetTransform(),
                   {{0.5f, 0.5f}, {}, {480.0f, 110.0f}}, "Take the gems", 48.0f);
    parts.disabledButton = disabled.GetGameObject();
    piggy.SetParts(std::move(parts));
    shade.SetActive(false);
    return piggy;
}

SpecialOffer& BuildSpecialOfferPopUp(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& shade = OfferShade(world, "SpecialOfferPopUp", canvas);
    SpecialOffer& offer = shade.AddComponent<SpecialOffer>();
    engine::Transform& panel = widgets::Picture(world, "Panel", shade.GetTransform(),
                                                {{0.5f, 0.5f}, {}, {940.0f, 820.0f}}, ui_palette::kPanel)
                                   .GetTransform();
    widgets::Label(world, "SpecialOfferCaption", panel, {{0.5f, 1.0f}, {0.0f, -30.0f}, {640.0f, 90.0f}},
                   "Special Offer", 64.0f);
    widgets::PushButton(world, "SpecialOfferCloseButton", panel,
                        {{1.0f, 1.0f}, {-30.0f, -30.0f}, {90.0f, 90.0f}}, ui_palette::kQuietButton, "X",
                        OfferCall(offer, &SpecialOffer::Hide));
    engine::Text& value = widgets::Label(world, "SpecialOfferValue", panel,
                                         {{0.5f, 1.0f}, {0.0f, -200.0f}, {400.0f, 160.0f}}, "", 120.0f);
    value.SetColor(kOfferAccent);
    engine::Text& timeLeft = widgets::Label(world, "SpecialOfferTimeLeft", panel,
                                            {{0.5f, 1.0f}, {0.0f, -420.0f}, {700.0f, 60.0f}}, "", 42.0f);
    widgets::PushButton(world, "SpecialOfferTakeButton", panel,
                        {{0.5f, 0.0f}, {0.0f, 50.0f}, {520.0f, 140.0f}}, ui_palette::kAdButton,
                        "Take the offer", OfferCall(offer, &SpecialOffer::TakeOffer));
    offer.SetTexts(timeLeft, value);
    shade.SetActive(false);
    return offer;
}

} // namespace

OfferPopUps BuildOfferPopUps(engine::World& world, engine::Transform& parent) {
    engine::GameObject& canvasObject = engine::CreateUiObject(world, "OfferPopUps", &parent);
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(kOfferPopUpsSortingOrder);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kOfferReferenceResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
    OfferPopUps made;
    made.piggyBank = &BuildPiggyBankPopUp(world, canvasObject.GetTransform());
    made.specialOffer = &BuildSpecialOfferPopUp(world, canvasObject.GetTransform());
    return made;
}

} // namespace vexium
