#include "engine/desktop/FramePainter.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/core/World.h"
#include "engine/desktop/ShapeBatch.h"

#include <algorithm>

namespace engine::desktop {

FramePainter::FramePainter(LookTable looks)
    : looks_(std::move(looks)), world_(looks_, batch_, text_), ui_(looks_, batch_, text_) {}

FrameStats FramePainter::Paint(World& world, SDL_Renderer* renderer, int height,
                               const std::string& statusLine) {
    FrameStats stats;
    batch_.ResetStatistics();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer, nullptr);

    const CameraRegistry* registry = world.FindSystem<CameraRegistry>();
    std::vector<Camera*> cameras = registry != nullptr ? registry->Cameras() : std::vector<Camera*>{};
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
        PaintStatusLine(renderer, statusLine, height);
    }
    batch_.Flush(renderer);
    stats.drawCalls = batch_.DrawCalls();
    text_.EndFrame();
    return stats;
}

void FramePainter::PaintStatusLine(SDL_Renderer* renderer, const std::string& line, int height) {
    const TextStyle style{std::clamp(height / 60, 10, 18), false, false};
    const Vector2 size = text_.Measure(line, style);
    const Vector2 at{6.0f, 4.0f};
    batch_.Quad(at - Vector2{4, 2}, Vector2{at.x + size.x + 4, at.y - 2}, at + size + Vector2{4, 2},
                Vector2{at.x - 4, at.y + size.y + 2}, Color{0.0f, 0.0f, 0.0f, 0.55f});
    batch_.Flush(renderer);
    text_.Draw(renderer, line, style, Color{0.85f, 0.9f, 0.85f, 1.0f}, at);
}

} // namespace engine::desktop
