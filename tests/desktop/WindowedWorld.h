#pragma once

// A standard world shown in a real window, stepped frame by frame on a virtual clock, for the tests that
// need a display (they are skipped without one). Events pushed into SDL's queue arrive as the
// player's would.

#include "engine/app/StandardWorld.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopFrontEnd.h"
#include "engine/desktop/PngFile.h"

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace desktop_test {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class WindowedWorld {
public:
    explicit WindowedWorld(engine::WorldSettings settings = {}) : world_(std::move(settings)) {
        engine::AddStandardSystems(world_); // as the application composes it
        engine::desktop::DesktopOptions options;
        options.width = kWidth;
        options.height = kHeight;
        frontEnd_ = engine::desktop::DesktopFrontEnd::Open(world_, options);
        if (frontEnd_ != nullptr) {
            Settle();
        }
    }
    ~WindowedWorld() { frontEnd_.reset(); }

    bool Open() const { return frontEnd_ != nullptr; }
    engine::World& World() { return world_; }
    engine::desktop::DesktopFrontEnd& FrontEnd() { return *frontEnd_; }

    // One frame as the application runs it: events, the world's step, the drawing.
    void Frame(double seconds = 1.0 / 60.0) {
        frontEnd_->BeginFrame(world_);
        world_.Step(seconds);
        frontEnd_->EndFrame(world_);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    engine::desktop::RgbaImage Picture() {
        return frontEnd_->ReadFrame().value_or(engine::desktop::RgbaImage{});
    }

    // The window point of an engine screen pixel (y up from the bottom).
    SDL_Point WindowPoint(engine::Vector2 pixel) {
        const engine::Vector2 scale = frontEnd_->Window().PixelsPerPoint();
        const float height = static_cast<float>(frontEnd_->Window().PixelHeight());
        return {static_cast<int>(pixel.x / scale.x), static_cast<int>((height - pixel.y) / scale.y)};
    }

    void PushKey(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.windowID = SDL_GetWindowID(frontEnd_->Window().Window());
        SDL_PushEvent(&e);
    }
    void PushMouseButton(SDL_Point at, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = at.x;
        e.button.y = at.y;
        e.button.windowID = SDL_GetWindowID(frontEnd_->Window().Window());
        SDL_PushEvent(&e);
    }
    void PushMouseMotion(SDL_Point at, bool leftHeld) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = at.x;
        e.motion.y = at.y;
        e.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
        e.motion.windowID = SDL_GetWindowID(frontEnd_->Window().Window());
        SDL_PushEvent(&e);
    }

private:
    // A new window's own events (shown, exposed, focus given and taken while the server places it)
    // arrive late on a busy machine; one that lands after a test's injected key would release it.
    // Frames run until the window has kept quiet for a while, or a bounded wait has passed.
    void Settle() {
        constexpr std::uint32_t kQuietMs = 150;
        constexpr std::uint32_t kLimitMs = 3000;
        const std::uint32_t start = SDL_GetTicks();
        std::uint32_t lastWindowEvent = start;
        while (SDL_GetTicks() - start < kLimitMs && SDL_GetTicks() - lastWindowEvent < kQuietMs) {
            SDL_PumpEvents();
            if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0) {
                lastWindowEvent = SDL_GetTicks();
            }
            Frame();
            SDL_Delay(5);
        }
    }

    engine::World world_;
    std::unique_ptr<engine::desktop::DesktopFrontEnd> frontEnd_;
};

// The colour at an engine screen pixel (y up) of a picture, as 0xRRGGBBAA.
inline std::uint32_t ColourAt(const engine::desktop::RgbaImage& picture, int x, int yUp) {
    return picture.At(x, picture.height - 1 - yUp);
}

// Channels within a few steps of each other, so blending and rounding do not fail a test.
inline bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 6) {
    for (int shift = 8; shift < 32; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xffu);
        const int cb = static_cast<int>((b >> shift) & 0xffu);
        if (std::abs(ca - cb) > tolerance) {
            return false;
        }
    }
    return true;
}

} // namespace desktop_test

#define SKIP_WITHOUT_DISPLAY(windowed)                                                                       \
    if (!(windowed).Open()) {                                                                                \
        GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";                               \
    }
