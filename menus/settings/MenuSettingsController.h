#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace vexium {

// The menu's settings popup: switches for sound effects, music, vibration and the joystick (each
// stored through the player-data hub), the application's version, the signed-in player's id with
// a copy button, and the way to the publisher's policy page. Lives on the popup's own object, which
// Show and Hide turn on and off; every showing redraws the switches.
class MenuSettingsController : public engine::Component {
public:
    // The knob's place on its switch: right when on, left when off.
    static constexpr float kKnobOffset = 80.0f;
    static constexpr int kVibrationCheckMilliseconds = 25;
    static constexpr const char* kPlayerIdCopiedText = "Player ID copied to clipboard!";

    // One switch: its option icon (none for the joystick), its background and its knob.
    struct Switch {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Image> holder;
        engine::Ref<engine::RectTransform> knob;
        std::string iconOn;
        std::string iconOff;
    };
    struct SceneObjects {
        Switch sound;
        Switch music;
        Switch vibration;
        Switch joystick;
        engine::Ref<engine::Text> versionNumber;
        engine::Ref<engine::Text> playerID;
        std::string yellowSprite;
        std::string greySprite;
        // The publisher's policy page (a web address from the settings).
        std::string privacyUrl;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    void Show();
    void Hide();
    void ToggleSoundState();
    void ToggleMusicState();
    void ToggleVibrationState();
    void ToggleJoystickState();
    // Copies the signed-in player's id and says so; with nobody signed in there is nothing to copy,
    // so nothing is copied and nothing is said.
    void CopyPlayerId();
    void GoToPrivacy();

protected:
    void OnEnable() override;

private:
    void DrawSwitch(const Switch& drawn, bool on);
    void DrawSwitches();

    SceneObjects scene_;
};

} // namespace vexium
