/*
 * Draws the settings popup and passes its taps on to the player-data hub, the device and the
 * audio. Show activates the object, which leads to OnEnable filling the texts and drawing all the
 * switches. The hub holds the state: each toggle changes the flag there, reads it back and redraws
 * its own switch. The vibration flag is stored inverted, so both places that draw that switch
 * negate it.
 */
#include "menus/settings/MenuSettingsController.h"

#include "data/hub/DataController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "flow/playback/AudioManager.h"
#include "menus/MenuGlobalText.h"
#include "online/FirebaseAuthFlow.h"

#include <optional>
#include <string>

namespace vexium {

void MenuSettingsController::Show() {
    AudioManager::PlayClick();
    GetGameObject().SetActive(true);
}

void MenuSettingsController::Hide() {
    AudioManager::PlayClick();
    GetGameObject().SetActive(false);
}

void MenuSettingsController::OnEnable() {
    if (engine::Text* const version = scene_.versionNumber.Get()) {
        version->SetText("Version: " + GetWorld().System<engine::Device>().ApplicationVersion());
    }
    if (engine::Text* const id = scene_.playerID.Get()) {
        id->SetText("Player ID: " + FirebaseAuthFlow::FirebaseUserId().value_or(""));
    }
    DrawSwitches();
}

void MenuSettingsController::DrawSwitch(const Switch& drawn, bool on) {
    // Each part is optional. The joystick switch has no icon, yet its holder and knob are still
    // drawn.
    if (engine::Image* const icon = drawn.icon.Get()) {
        icon->SetSpriteId(on ? drawn.iconOn : drawn.iconOff);
    }
    if (engine::Image* const holder = drawn.holder.Get()) {
        holder->SetSpriteId(on ? scene_.yellowSprite : scene_.greySprite);
    }
    if (engine::RectTransform* const knob = drawn.knob.Get()) {
        // The knob sits at x = 80 when on and x = -80 when off, level with its anchor.
        knob->SetAnchoredPosition({on ? kKnobOffset : -kKnobOffset, 0.0f});
    }
}

void MenuSettingsController::DrawSwitches() {
    const DataController* const hub = DataController::I();
    // Without the hub there is no state to draw, so the switches keep the look they had.
    if (hub == nullptr) {
        return;
    }
    DrawSwitch(scene_.sound, hub->SfxStatus());
    DrawSwitch(scene_.music, hub->MusicStatus());
    // The stored flag is true while vibration is off; a switch drawn on lets the player feel it.
    const bool vibrationOn = !hub->VibrationStatus();
    DrawSwitch(scene_.vibration, vibrationOn);
    // Because OnEnable draws all the switches, opening the popup with vibration on also gives this
    // 25 ms buzz.
    if (vibrationOn) {
        GetWorld().System<engine::Device>().Vibrate(kVibrationCheckMilliseconds);
    }
    DrawSwitch(scene_.joystick, hub->JoystickStatus());
}

void MenuSettingsController::ToggleSoundState() {
    AudioManager::PlayClick();
    if (DataController* const hub = DataController::I()) {
        hub->ChangeDeviceSfxStatus();
        // Read back from the hub, so the switch shows the stored state and not an assumed one.
        // Only this switch is redrawn: DrawSwitches would also buzz the device whenever vibration
        // is on.
        DrawSwitch(scene_.sound, hub->SfxStatus());
    }
}

void MenuSettingsController::ToggleMusicState() {
    AudioManager::PlayClick();
    if (DataController* const hub = DataController::I()) {
        hub->ChangeDeviceMusicStatus();
        // The music players follow the new flag from here on.
        if (AudioManager* const audio = AudioManager::I()) {
            // Both calls run whichever way the switch went, and only after the flag has changed;
            // made earlier, they would run under the old flag.
            audio->UnMuteMenuMusic();
            audio->UnMuteGamePlayMusic();
        }
        DrawSwitch(scene_.music, hub->MusicStatus());
    }
}

void MenuSettingsController::ToggleVibrationState() {
    AudioManager::PlayClick();
    if (DataController* const hub = DataController::I()) {
        hub->ChangeDeviceVibrationStatus();
        // If the stored flag was true, the change makes it false, so vibrationOn becomes true: the
        // knob moves right and the device buzzes as a sample. Turning it off gives no buzz.
        const bool vibrationOn = !hub->VibrationStatus();
        DrawSwitch(scene_.vibration, vibrationOn);
        if (vibrationOn) {
            GetWorld().System<engine::Device>().Vibrate(kVibrationCheckMilliseconds);
        }
    }
}

void MenuSettingsController::ToggleJoystickState() {
    AudioManager::PlayClick();
    if (DataController* const hub = DataController::I()) {
        hub->ChangeDeviceJoystickStatus();
        DrawSwitch(scene_.joystick, hub->JoystickStatus());
    }
}

void MenuSettingsController::CopyPlayerId() {
    AudioManager::PlayClick();
    const std::optional<std::string> id = FirebaseAuthFlow::FirebaseUserId();
    // A missing id and an empty one are treated alike, and the return comes before the clipboard
    // is touched, so its earlier content survives.
    if (!id || id->empty()) {
        return;
    }
    GetWorld().System<engine::Device>().SetClipboardText(*id);
    // The toast only confirms: the id is already copied, even when there is no toast object.
    // ShowErrorText serves for this plain notice too.
    if (MenuGlobalText* const toast = MenuGlobalText::I()) {
        toast->ShowErrorText(kPlayerIdCopiedText);
    }
}

void MenuSettingsController::GoToPrivacy() {
    AudioManager::PlayClick();
    GetWorld().System<engine::Device>().OpenUrl(scene_.privacyUrl);
}

} // namespace vexium
