/*
 * Handles the buttons of the pause menu. PauseGame and ContinueGame are a pair that show or hide
 * the menu, switch the screen time and change the sleep timeout. The toggles change a setting in
 * the data hub and then redraw the icons from it, so no copy of the settings is kept here.
 * Managers that are absent are skipped.
 */
#include "hud/PauseUI.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "core/services/ServicesContainer.h"
#include "data/hub/DataController.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "flow/GameManager.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/TimeController.h"
#include "tutorial/TutorialControlService.h"

namespace vexium {

namespace {

void Click() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
}

// Index 0 is the picture for a true flag. For vibration, true means off, so that pair holds its
// off picture first.
void ShowIcon(const engine::Ref<engine::Image>& image, const PauseUI::SpritePair& sprites, bool flag) {
    if (engine::Image* const target = image.Get()) {
        target->SetSpriteId(sprites[flag ? 0 : 1]);
    }
}

} // namespace

void PauseUI::PauseGame() {
    Click();
    SetShown(scene_.pauseMenu, true);
    const TutorialControlService* const tutorial = ServicesContainer::GetService<TutorialControlService>();
    // Giving up is offered from tutorial stage 2 on; in stage 1, or without the tutorial service,
    // the button is hidden.
    SetShown(scene_.giveUpButton, tutorial != nullptr && tutorial->ActiveTutorialStage().TutorialStage() > 1);
    if (TimeController* const time = TimeController::I()) {
        time->ChangeScreenTime(true);
    }
    // The device may sleep by its own settings during a pause; ContinueGame turns that off again.
    GetWorld().System<engine::Device>().SetSleepTimeout(engine::Device::kSystemSetting);
    RefreshIcons();
}

void PauseUI::ToggleSfx() {
    Click();
    if (DataController* const hub = DataController::I()) {
        hub->ChangeDeviceSfxStatus();
    }
    RefreshIcons();
}

void PauseUI::ToggleMusic() {
    Click();
    if (DataController* const hub = DataController::I()) {
        hub->ChangeDeviceMusicStatus();
    }
    RefreshIcons();
}

void PauseUI::ToggleVibration() {
    Click();
    if (DataController* const hub = DataController::I()) {
        hub->ChangeDeviceVibrationStatus();
        // The flag is true while vibration is off.
        if (!hub->VibrationStatus()) {
            GetWorld().System<engine::Device>().Vibrate(VibrationCheckMilliseconds);
        }
    }
    RefreshIcons();
}

void PauseUI::ContinueGame() {
    Click();
    SetShown(scene_.pauseMenu, false);
    if (TimeController* const time = TimeController::I()) {
        time->ChangeScreenTime(false);
    }
    GetWorld().System<engine::Device>().SetSleepTimeout(engine::Device::kNeverSleep);
}

void PauseUI::OpenExitPrompt() {
    Click();
    SetShown(scene_.exitPrompt, true);
}

// True ends the run through the game manager, false only declines; the prompt closes either way.
void PauseUI::GiveUp(bool e) {
    Click();
    if (e) {
        if (GameManager* const manager = GameManager::I()) {
            manager->ClearScene(true, false, false);
        }
    }
    SetShown(scene_.exitPrompt, false);
}

void PauseUI::RefreshIcons() {
    const DataController* const hub = DataController::I();
    // Without a hub the icons keep the pictures they have.
    if (hub == nullptr) {
        return;
    }
    ShowIcon(scene_.sfxImage, scene_.sfxSprite, hub->SfxStatus());
    ShowIcon(scene_.musicImage, scene_.musicSprite, hub->MusicStatus());
    ShowIcon(scene_.vibrateImage, scene_.vibrateSprite, hub->VibrationStatus());
}

} // namespace vexium
