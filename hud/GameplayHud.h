#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "flow/GameAssets.h"

namespace engine {
class World;
}

namespace vexium {

// The objects of the run's screens that the run itself shows and hides.
struct GameplayHudObjects {
    // The HUD of a live run, with its pause menu and end-of-run screen; hidden between runs.
    engine::Ref<engine::GameObject> gameplay;
    // The floating joystick; hidden between runs.
    engine::Ref<engine::GameObject> joystick;
    // The pause menu inside the HUD; whatever is added to the HUD later goes under it.
    engine::Ref<engine::GameObject> pauseMenu;
    // The end-of-run screen inside the HUD; whatever is added to the HUD later goes under it.
    engine::Ref<engine::GameObject> endScreen;
};

// Builds the gameplay scene's interface canvas: the HUD (counters, wave counter or countdown, pause
// button), the pause menu with its toggles and give-up prompt, the end-of-run screen with the revive
// offer and the result plaque, the floating joystick and the tutorial stage set. Laid out for a phone
// held upright (1080 x 1920) and fitted into any other screen.
GameplayHudObjects BuildGameplayHud(engine::World& world, const GameAssets& assets);

} // namespace vexium
