#pragma once

namespace vexium {

enum class GameSceneType {
    Gameplay = 0,
    Menu = 1,
    Init = 2,
};

} // namespace vexium
