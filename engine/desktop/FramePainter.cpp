/*
 * Builds a frame in a fixed order: clear, one world pass per camera, the interface, the status
 * line, then a last flush. The world and interface painters are built over the same shape batch,
 * text painter and journal, so the journal and the batch's counters are reset first, and the draw
 * count is read only after that last flush.
 */
#include "engine/desktop/FramePainter.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/core/World.h"
#include "engine/desktop/ShapeBatch.h"

#include <algorithm>

namespace engine::desktop {

// `looks` is moved from by the first initialiser, so the painters are given the member `looks_`,
// which must stay declared before them.
FramePainter::FramePainter(LookTable looks)
    : looks_(std::move(looks)), world_(looks_, batch_, text_, journal_),
      ui_(looks_, batch_, text_, journal_) {}

FrameStats FramePainter::Paint(World& world, SDL_Renderer* renderer, int height,
                               const std::string& statusLine) {
    FrameStats stats;
    journal_.Clear();
    batch_.ResetStatistics();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer, nullptr);

    const CameraRegistry* registry = world.FindSystem<CameraRegistry>();
    std::vector<Camera*> cameras = registry != nullptr ? registry->Cameras() : std::vector<Camera*>{};
    // Sorts a local copy; cameras of equal depth keep the registry's order. The lowest depth comes
    // first and so also picks the clear colour.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    const SDL_Color clear =
        cameras.empty() ? SDL_Color{0, 0, 0, 255} : ToSdl(cameras.front()->BackgroundColor());
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer);
    for (const Camera* camera : cameras) {
        const WorldPassStats pass = world_.Paint(world, *camera, renderer, static_cast<float>(height));
        stats.renderersConsidered += pass.considered;
        stats.renderersDrawn += pass.drawn;
        ++stats.cameras;
    }
    stats.uiGraphics = ui_.Paint(world, renderer, static_cast<float>(height));
    if (!statusLine.empty()) {
        int width = 0;
        int outputHeight = 0;
        SDL_GetRendererOutputSize(renderer, &width, &outputHeight);
        PaintStatusLine(renderer, statusLine, width, height);
    }
    batch_.Flush(renderer);
    stats.drawCalls = batch_.DrawCalls();
    text_.EndFrame();
    return stats;
}

void FramePainter::PaintStatusLine(SDL_Renderer* renderer, const std::string& line, int width, int height) {
    // A sixtieth of the height, held to 10 .. 18: 480 gives 8, raised to 10; 720 gives 12; 1080
    // gives 18.
    const TextStyle style{std::clamp(height / 60, 10, 18), false, false};
    const Vector2 size = text_.Measure(line, style);
    // The bottom edge, kept right: the top holds the run's counters, the lower left the game's own
    // frame rate.
    const Vector2 at{std::max(6.0f, static_cast<float>(width) - size.x - 6.0f),
                     static_cast<float>(height) - size.y - 4.0f};
    const PixelRect backdrop{at.x - 4.0f, at.y - 2.0f, at.x + size.x + 4.0f, at.y + size.y + 2.0f};
    batch_.Quad({backdrop.left, backdrop.top}, {backdrop.right, backdrop.top},
                {backdrop.right, backdrop.bottom}, {backdrop.left, backdrop.bottom},
                Color{0.0f, 0.0f, 0.0f, 0.55f});
    // The text is drawn straight to the renderer while the quad waits in the batch, so without
    // this flush the backdrop would land over the letters.
    batch_.Flush(renderer);
    const Color ink{0.85f, 0.9f, 0.85f, 1.0f};
    text_.Draw(renderer, line, style, ink, at);
    if (journal_.Enabled()) {
        journal_.Add({DrawnKind::StatusLine, "StatusLine", line, backdrop, backdrop, ink});
    }
}

} // namespace engine::desktop
