#pragma once

namespace vexium {

// The game's scenes, as the scene container names them.
enum class SceneType {
    None = 0,
    Startup = 1,
    Menu = 2,
    Gameplay = 3,
};

} // namespace vexium
