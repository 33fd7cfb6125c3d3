#pragma once

#include <filesystem>

namespace engine {
class World;
}

namespace engine::desktop {

// Draws the world's current frame without a window, at the world's screen size, into a picture in
// memory (SDL's software renderer) and writes it as a PNG: the screenshot of a headless run.
// False (logged) when it cannot.
bool WriteOffscreenShot(World& world, const std::filesystem::path& file);

} // namespace engine::desktop
