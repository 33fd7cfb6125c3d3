#pragma once

namespace vexium {

// The menu's pages by their place on the bottom bar, left to right.
struct MenuPageIndex {
    static constexpr int Store = 0;
    static constexpr int Weaponry = 1;
    static constexpr int Home = 2;
    static constexpr int Evolve = 3;
    static constexpr int Trials = 4;
    static constexpr int Count = 5;
};

} // namespace vexium
