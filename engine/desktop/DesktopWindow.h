#pragma once

#include "engine/desktop/PngFile.h"
#include "engine/math/Vector.h"

#include <SDL.h>
#include <memory>
#include <optional>
#include <string>

namespace engine::desktop {

// The game's window and its renderer. Frames are drawn into a picture the size of the window and
// then shown, so the last frame can still be read back (for screenshots) after it was shown.
class DesktopWindow {
public:
    // Empty, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<DesktopWindow> Open(const std::string& title, int width, int height,
                                               std::string& error);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    SDL_Window* Window() const { return window_.get(); }
    SDL_Renderer* Renderer() const { return renderer_.get(); }
    // The drawing area in pixels (more than the window's points on a high-density display).
    int PixelWidth() const;
    int PixelHeight() const;
    Vector2 PixelsPerPoint() const;

    // The renderer, drawing into the frame picture.
    SDL_Renderer* BeginFrame();
    // Shows the frame picture in the window.
    void Present();
    // The last frame drawn, as RGBA.
    std::optional<RgbaImage> ReadFrame();

    void ToggleFullscreen();
    bool Fullscreen() const;
    void SetVSync(bool on);
    const std::string& RendererName() const { return rendererName_; }

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };

    DesktopWindow() = default;

    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SDL_Texture, TextureDeleter> frame_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    std::optional<bool> vsync_;
    std::string rendererName_;
};

} // namespace engine::desktop
