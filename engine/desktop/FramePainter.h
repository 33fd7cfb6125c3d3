#pragma once

#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/LookTable.h"
#include "engine/desktop/ShapeBatch.h"
#include "engine/desktop/TextPainter.h"
#include "engine/desktop/UiPainter.h"
#include "engine/desktop/WorldPainter.h"

#include <SDL.h>
#include <string>

namespace engine {
class World;
}

namespace engine::desktop {

// What the last frame drew.
struct FrameStats {
    int cameras = 0;
    int renderersConsidered = 0; // summed over the cameras
    int renderersDrawn = 0;
    int uiGraphics = 0;
    int drawCalls = 0;
};

// Draws one whole frame of a world into a renderer: each enabled camera's view of the world in
// depth order (the first clears to its background colour; no camera leaves the frame black), the
// interface over it, and an optional status line in the bottom-right corner, clear of the run's
// counters. The window and the headless screenshot both draw through it, so they show one picture.
class FramePainter {
public:
    explicit FramePainter(LookTable looks);

    // `height` is the renderer's height in pixels (the engine's y runs up from the bottom).
    FrameStats Paint(World& world, SDL_Renderer* renderer, int height, const std::string& statusLine);

    const LookTable& Looks() const { return looks_; }
    TextPainter& Text() { return text_; }
    // What the last frame drew, while switched on.
    DrawJournal& Journal() { return journal_; }
    const DrawJournal& Journal() const { return journal_; }

private:
    void PaintStatusLine(SDL_Renderer* renderer, const std::string& line, int width, int height);

    LookTable looks_;
    DrawJournal journal_;
    ShapeBatch batch_;
    TextPainter text_;
    WorldPainter world_;
    UiPainter ui_;
};

} // namespace engine::desktop
