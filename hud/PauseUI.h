#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <array>
#include <string>
#include <utility>

namespace vexium {

// The pause menu of a run: pausing and continuing, the sound, music and vibration toggles, and the
// give-up prompt. The methods are the menu's buttons; each plays the click first, so switching sound
// effects on is silent and switching them off still clicks. The pause menu is one screen on the time
// controller's pause stack: pausing pushes, continuing pops; giving up leaves the clearing of the run
// to restore time.
class PauseUI : public engine::Component {
public:
    // A toggle icon's two sprites: entry 0 while its setting flag is true, entry 1 while false. The
    // vibration flag is true while vibration is off, so its entry 0 is the "vibration off" icon.
    using SpritePair = std::array<std::string, 2>;

    struct SceneObjects {
        engine::Ref<engine::GameObject> pauseMenu;
        engine::Ref<engine::GameObject> giveUpButton;
        SpritePair sfxSprite;
        engine::Ref<engine::Image> sfxImage;
        SpritePair musicSprite;
        engine::Ref<engine::Image> musicImage;
        SpritePair vibrateSprite;
        engine::Ref<engine::Image> vibrateImage;
        engine::Ref<engine::GameObject> exitPrompt;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // Vibration just switched on is felt for this long.
    static constexpr int VibrationCheckMilliseconds = 25;

    // The menu shown; giving up offered only from the tutorial's second stage on; time stopped; the
    // screen may sleep again; the icons refreshed.
    void PauseGame();
    void ToggleSfx();
    void ToggleMusic();
    void ToggleVibration();
    // The menu hidden; time running again once no other screen holds it; the screen kept awake.
    void ContinueGame();
    void OpenExitPrompt();
    // true: the run is quit. Either way the prompt closes.
    void GiveUp(bool e);

private:
    void RefreshIcons();

    SceneObjects scene_;
};

} // namespace vexium
