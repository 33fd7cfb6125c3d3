#include "composition/SettingsPopUpsScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "menus/settings/AgreementPopUpControl.h"
#include "menus/settings/MenuSettingsController.h"
#include "menus/settings/PublisherLinks.h"
#include "menus/settings/RateUs.h"
#include "menus/settings/VersionUpdate.h"

#include <functional>
#include <string>

namespace vexium {

namespace {

namespace widgets = hud_widgets;

// Above the pages and the bar (563), below the not-enough prompts (900) and the reward popup.
constexpr int kSettingsSortingOrder = 800;
constexpr int kAgreementSortingOrder = 810;
constexpr int kRateUsSortingOrder = 820;
// Blocks the whole menu, its popups and the tutorial's lifts; only the toast and the ad overlay
// stand above it.
constexpr int kVersionUpdateSortingOrder = 4400;
constexpr engine::Vector2 kSettingsReferenceResolution{1080.0f, 1920.0f};

// A canvas of its own under `parent`, scaled as the menu is.
engine::Transform& PopUpCanvas(engine::World& world, engine::Transform& parent, const std::string& name,
                               int sortingOrder) {
    engine::GameObject& canvasObject = engine::CreateUiObject(world, name, &parent);
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kSettingsReferenceResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
    return canvasObject.GetTransform();
}

// The dimmed cover of a popup and its titled panel; returns the panel.
engine::Transform& SettingsPanel(engine::World& world, engine::GameObject& cover, engine::Vector2 size,
                                 const std::string& title) {
    cover.AddComponent<engine::Image>().SetColor(ui_palette::kShade.WithAlpha(0.7f));
    engine::Transform& panel =
        widgets::Picture(world, "Panel", cover.GetTransform(), {{0.5f, 0.5f}, {}, size}, ui_palette::kPanel)
            .GetTransform();
    widgets::Label(world, "Title", panel, {{0.5f, 1.0f}, {0.0f, -80.0f}, {size.x - 80.0f, 100.0f}}, title,
                   64.0f);
    return panel;
}

// A click on the component, while it lives.
template <class T> std::function<void()> On(T& target, void (T::*action)()) {
    return [ref = engine::Ref<T>(target), action] {
        if (T* const live = ref.Get()) {
            (live->*action)();
        }
    };
}

// One settings row at height `y`: the option's name, its icon (unless `iconOn` is empty) and its
// switch, a button whose knob slides from side to side.
MenuSettingsController::Switch SwitchRow(engine::World& world, engine::Transform& panel,
                                         const std::string& name, float y, const std::string& iconOn,
                                         const std::string& iconOff, std::function<void()> toggle) {
    MenuSettingsController::Switch made;
    widgets::Label(world, name + "Label", panel, {{0.5f, 1.0f}, {-200.0f, y}, {360.0f, 80.0f}}, name, 46.0f,
                   engine::TextAlignment::MiddleLeft);
    if (!iconOn.empty()) {
        made.icon = widgets::Picture(world, name + "Icon", panel, {{0.5f, 1.0f}, {60.0f, y}, {80.0f, 80.0f}},
                                     ui_palette::kWhite, iconOn);
        made.iconOn = iconOn;
        made.iconOff = iconOff;
    }
    engine::Button& holder =
        widgets::PushButton(world, name + "Switch", panel, {{0.5f, 1.0f}, {250.0f, y}, {260.0f, 90.0f}},
                            ui_palette::kWhite, "", std::move(toggle));
    made.holder = *holder.GetGameObject().GetComponent<engine::Image>();
    engine::Image& knob =
        widgets::Picture(world, name + "Knob", holder.GetGameObject().GetTransform(),
                         {{0.5f, 0.5f}, {}, {80.0f, 80.0f}}, ui_palette::kWhite, "SettingsSwitchKnob");
    knob.SetRaycastTarget(false);
    made.knob = engine::EnsureRectTransform(knob.GetGameObject());
    return made;
}

engine::GameObject& BuildAgreement(engine::World& world, engine::Transform& parent) {
    engine::Transform& canvas = PopUpCanvas(world, parent, "AgreementCanvas", kAgreementSortingOrder);
    engine::GameObject& popup = widgets::Cover(world, "AgreementPopUp", canvas);
    popup.SetActive(false);
    engine::Transform& panel = SettingsPanel(world, popup, {900.0f, 1100.0f}, "User agreement");
    widgets::Label(world, "AgreementText", panel, {{0.5f, 0.5f}, {0.0f, 60.0f}, {780.0f, 640.0f}},
                   "By playing Vexium you accept its terms of use and its privacy policy, which the settings "
                   "link to.",
                   40.0f)
        .SetColor(ui_palette::kDescriptionText);
    AgreementPopUpControl& control = popup.AddComponent<AgreementPopUpControl>();
    const engine::Ref<engine::GameObject> shown(popup);
    const auto close = [shown] {
        if (engine::GameObject* const live = shown.Get()) {
            live->SetActive(false);
        }
    };
    widgets::PushButton(world, "AgreementAcceptButton", panel,
                        {{0.5f, 0.0f}, {0.0f, 110.0f}, {420.0f, 130.0f}}, ui_palette::kAdButton, "Accept",
                        close);
    engine::Button& closeButton = widgets::PushButton(world, "AgreementCloseButton", panel,
                                                      {{1.0f, 1.0f}, {-70.0f, -70.0f}, {90.0f, 90.0f}},
                                                      ui_palette::kQuietButton, "X", close);
    control.SetCloseButtonObject(closeButton.GetGameObject());
    return popup;
}

void BuildSettings(engine::World& world, engine::Transform& parent, engine::Transform& homePage,
                   const PublisherLinks& links, engine::GameObject& agreement) {
    engine::Transform& canvas = PopUpCanvas(world, parent, "SettingsCanvas", kSettingsSortingOrder);
    engine::GameObject& popup = widgets::Cover(world, "SettingsPopUp", canvas);
    popup.SetActive(false);
    engine::Transform& panel = SettingsPanel(world, popup, {900.0f, 1300.0f}, "Settings");
    MenuSettingsController& settings = popup.AddComponent<MenuSettingsController>();

    MenuSettingsController::SceneObjects objects;
    objects.sound = SwitchRow(world, panel, "Sound", -230.0f, "SoundOn", "SoundOff",
                              On(settings, &MenuSettingsController::ToggleSoundState));
    objects.music = SwitchRow(world, panel, "Music", -350.0f, "MusicOn", "MusicOff",
                              On(settings, &MenuSettingsController::ToggleMusicState));
    objects.vibration = SwitchRow(world, panel, "Vibration", -470.0f, "VibrationOn", "VibrationOff",
                                  On(settings, &MenuSettingsController::ToggleVibrationState));
    objects.joystick = SwitchRow(world, panel, "Joystick", -590.0f, "", "",
                                 On(settings, &MenuSettingsController::ToggleJoystickState));
    objects.yellowSprite = "SettingsSwitchOn";
    objects.greySprite = "SettingsSwitchOff";
    objects.privacyUrl = links.privacyUrl;

    objects.versionNumber = widgets::Label(world, "VersionNumber", panel,
                                           {{0.5f, 1.0f}, {0.0f, -700.0f}, {800.0f, 60.0f}}, "", 38.0f);
    objects.versionNumber->SetColor(ui_palette::kDescriptionText);
    objects.playerID =
        widgets::Label(world, "PlayerID", panel, {{0.5f, 1.0f}, {-110.0f, -790.0f}, {580.0f, 60.0f}}, "",
                       34.0f, engine::TextAlignment::MiddleLeft);
    objects.playerID->SetColor(ui_palette::kDescriptionText);
    widgets::PushButton(world, "CopyPlayerIdButton", panel,
                        {{0.5f, 1.0f}, {300.0f, -790.0f}, {180.0f, 80.0f}}, ui_palette::kQuietButton, "Copy",
                        On(settings, &MenuSettingsController::CopyPlayerId));

    widgets::PushButton(world, "PrivacyButton", panel, {{0.5f, 0.0f}, {-210.0f, 260.0f}, {380.0f, 110.0f}},
                        ui_palette::kButton, "Privacy policy",
                        On(settings, &MenuSettingsController::GoToPrivacy));
    widgets::PushButton(world, "AgreementButton", panel, {{0.5f, 0.0f}, {210.0f, 260.0f}, {380.0f, 110.0f}},
                        ui_palette::kButton, "User agreement",
                        [shown = engine::Ref<engine::GameObject>(agreement)] {
                            if (engine::GameObject* const live = shown.Get()) {
                                live->SetActive(true);
                            }
                        });
    widgets::PushButton(world, "SettingsCloseButton", panel, {{0.5f, 0.0f}, {0.0f, 110.0f}, {360.0f, 120.0f}},
                        ui_palette::kQuietButton, "Close", On(settings, &MenuSettingsController::Hide));
    settings.SetSceneObjects(std::move(objects));

    // The way in: a small button in the home page's top left corner.
    widgets::PushButton(world, "SettingsButton", homePage, {{0.0f, 1.0f}, {110.0f, -70.0f}, {180.0f, 80.0f}},
                        ui_palette::kQuietButton, "Settings", On(settings, &MenuSettingsController::Show));
}

void BuildRateUs(engine::World& world, engine::Transform& parent, const PublisherLinks& links) {
    engine::Transform& canvas = PopUpCanvas(world, parent, "RateUsCanvas", kRateUsSortingOrder);
    RateUs& rateUs = canvas.GetGameObject().AddComponent<RateUs>();
    engine::GameObject& container = widgets::Cover(world, "RateUsPopUp", canvas);
    container.SetActive(false);
    engine::Transform& panel = SettingsPanel(world, container, {900.0f, 700.0f}, "Enjoying Vexium?");
    widgets::Label(world, "RateUsText", panel, {{0.5f, 0.5f}, {0.0f, 40.0f}, {780.0f, 160.0f}},
                   "Tell others what you think: rate the game in the store.", 40.0f)
        .SetColor(ui_palette::kDescriptionText);
    widgets::PushButton(world, "RateUsButton", panel, {{0.5f, 0.0f}, {-200.0f, 110.0f}, {360.0f, 120.0f}},
                        ui_palette::kAdButton, "Rate", On(rateUs, &RateUs::OnRateUsClick));
    widgets::PushButton(world, "RateUsCloseButton", panel, {{0.5f, 0.0f}, {200.0f, 110.0f}, {360.0f, 120.0f}},
                        ui_palette::kQuietButton, "Not now", On(rateUs, &RateUs::OnCloseClick));
    rateUs.SetContainer(container);
    rateUs.SetStoreUrl(links.storeUrl);
}

void BuildVersionUpdate(engine::World& world, engine::Transform& parent, const PublisherLinks& links) {
    engine::Transform& canvas = PopUpCanvas(world, parent, "VersionUpdateCanvas", kVersionUpdateSortingOrder);
    VersionUpdate& update = canvas.GetGameObject().AddComponent<VersionUpdate>();
    engine::GameObject& popup = widgets::Cover(world, "VersionUpdatePopUp", canvas);
    popup.SetActive(false);
    engine::Transform& panel = SettingsPanel(world, popup, {900.0f, 700.0f}, "Update needed");
    widgets::Label(world, "VersionUpdateText", panel, {{0.5f, 0.5f}, {0.0f, 40.0f}, {780.0f, 160.0f}},
                   "This version is no longer supported. Please update the game to play on.", 40.0f)
        .SetColor(ui_palette::kDescriptionText);
    widgets::PushButton(world, "UpdateButton", panel, {{0.5f, 0.0f}, {-200.0f, 110.0f}, {360.0f, 120.0f}},
                        ui_palette::kAdButton, "Update", On(update, &VersionUpdate::OnUpdateClick));
    widgets::PushButton(world, "QuitButton", panel, {{0.5f, 0.0f}, {200.0f, 110.0f}, {360.0f, 120.0f}},
                        ui_palette::kWarnButton, "Quit", On(update, &VersionUpdate::OnCloseClick));
    update.SetUpdatePopUp(popup);
    update.SetStoreUrl(links.storeUrl);
}

} // namespace

void BuildSettingsPopUps(engine::World& world, engine::Transform& parent, engine::Transform& homePage) {
    const PublisherLinks links = PublisherLinks::Load(world.Assets());
    engine::GameObject& agreement = BuildAgreement(world, parent);
    BuildSettings(world, parent, homePage, links, agreement);
    BuildRateUs(world, parent, links);
    BuildVersionUpdate(world, parent, links);
}

} // namespace vexium
