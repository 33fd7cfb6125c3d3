#pragma once

#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/PngFile.h"

#include <filesystem>
#include <optional>

namespace engine {
class World;
}

namespace engine::desktop {

// A frame drawn without a window, and the journal of what it drew.
struct OffscreenFrame {
    RgbaImage picture;
    DrawJournal journal;
};

// Draws the world's current frame without a window, at the world's screen size, into a picture in
// memory (SDL's software renderer), through the same painter as the window. Empty (logged) when
// it cannot.
std::optional<OffscreenFrame> PaintOffscreen(World& world);

// The screenshot of a headless run: the offscreen frame written as a PNG. False (logged) when it
// cannot.
bool WriteOffscreenShot(World& world, const std::filesystem::path& file);

} // namespace engine::desktop
