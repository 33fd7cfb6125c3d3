#pragma once

namespace vexium {

// The kind of run: a location of the chapter list, or the Treasure Hunter arena.
enum class GameMode {
    Common = 0,
    TreasureHunter = 1,
};

} // namespace vexium
