#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <string>

namespace engine::desktop {

// The plain figures the desktop draws in place of art.
enum class LookShape { Box, Circle, Triangle, Diamond, Hexagon, Star, Ring, Cross, Arrow };

// How one kind of thing is drawn: a figure in a fill colour with an outline, an optional short
// label on it, and for particle effects how far and how big their dots go. The renderer's tint
// multiplies the fill; its size and scale set the figure's size, which `scale` stretches.
struct Look {
    // The label text that stands for the name the look was found by.
    static constexpr const char* kNameLabel = "{name}";

    LookShape shape = LookShape::Box;
    Color fill{0.6f, 0.6f, 0.6f, 1.0f};
    Color outline{0.1f, 0.1f, 0.1f, 1.0f};
    // Pixels; 0 draws no outline.
    float outlineWidth = 2.0f;
    Vector2 scale = Vector2::One();
    std::string label;
    Color labelColor = Color::White();
    // World units a particle travels over its life, and a particle dot's diameter.
    float spread = 1.0f;
    float dotSize = 0.12f;
};

// What a named material adds to a sprite: a coloured glow around it (fire, ice).
struct MaterialLook {
    Color glow = Color::Clear();
};

} // namespace engine::desktop
