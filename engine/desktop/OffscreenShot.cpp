/*
 * Paints the world once into an SDL surface in memory, then copies the pixels and the draw journal
 * out into an OffscreenFrame that owns its data. The PNG path builds on this: it paints, hands the
 * picture to WritePng and logs the outcome. Fonts, surface, renderer and painter live only as long
 * as one call, so nothing is kept between shots.
 */
#include "engine/desktop/OffscreenShot.h"

#include "engine/core/World.h"
#include "engine/desktop/FramePainter.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>

namespace engine::desktop {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// The font library for as long as the picture is drawn.
class FontLibrary {
public:
    // TTF_Init counts its calls, so this pairs with one TTF_Quit even when the font library is
    // already running elsewhere. A failed start must not be paired with a quit, hence the flag.
    FontLibrary() : started_(TTF_Init() == 0) {}
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() {
        if (started_) {
            TTF_Quit();
        }
    }

private:
    bool started_;
};

} // namespace

std::optional<OffscreenFrame> PaintOffscreen(World& world) {
    const int width = world.GetScreen().width;
    const int height = world.GetScreen().height;
    const FontLibrary fonts;
    // RGBA32 means the bytes lie in memory as R, G, B, A on any machine, the order RgbaImage uses,
    // so rows can be copied without conversion.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error(std::string("Desktop: cannot make a picture for the screenshot: ") + SDL_GetError());
        return std::nullopt;
    }
    OffscreenFrame frame;
    {
        // The inner block ends the painter first, then the renderer, while the surface and the
        // font library declared outside still live. The renderer draws straight into the surface,
        // so it must not outlive it.
        const std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
            SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) {
            Log::Error(std::string("Desktop: cannot draw the screenshot: ") + SDL_GetError());
            return std::nullopt;
        }
        std::vector<std::string> problems;
        const std::optional<nlohmann::json> json = world.Assets().LoadJson(LookTable::kAssetPath);
        FramePainter painter(json ? LookTable::FromJson(*json, problems) : LookTable{});
        painter.Journal().SetEnabled(true);
        painter.Paint(world, renderer.get(), height, {});
        // SDL may queue draw commands; presenting carries them out, so the surface holds the
        // finished picture before it is read below.
        SDL_RenderPresent(renderer.get());
        frame.journal = painter.Journal();
    }
    frame.picture.width = width;
    frame.picture.height = height;
    frame.picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Row by row, because a surface row may be padded: pitch can exceed width * 4. At width 100,
    // row 2 lands at byte 800 of the picture but is read from 2 * pitch.
    for (int y = 0; y < height; ++y) {
        std::memcpy(frame.picture.pixels.data() +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4,
                    static_cast<const unsigned char*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    static_cast<std::size_t>(width) * 4);
    }
    return frame;
}

bool WriteOffscreenShot(World& world, const std::filesystem::path& file) {
    const std::optional<OffscreenFrame> frame = PaintOffscreen(world);
    if (!frame) {
        return false;
    }
    std::string error;
    if (!WritePng(file, frame->picture, error)) {
        Log::Error("Desktop: cannot write the screenshot " + file.string() + ": " + error);
        return false;
    }
    Log::Info("Desktop: wrote the screenshot " + file.string() + " without a window");
    return true;
}

} // namespace engine::desktop
