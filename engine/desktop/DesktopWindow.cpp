/*
 * Opens an SDL window with a renderer and draws each frame by way of a texture. BeginFrame directs
 * drawing into that texture, remaking it when the output size has changed, and Present copies it
 * to the window. ReadFrame takes its pixels from the same texture, so it works after Present and
 * gives nothing before the first BeginFrame.
 */
#include "engine/desktop/DesktopWindow.h"

#include "engine/platform/Log.h"

#include <algorithm>

namespace engine::desktop {

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, int width, int height,
                                                   std::string& error) {
    // Held by a unique_ptr from the start, so an early return destroys whatever has been made so
    // far.
    std::unique_ptr<DesktopWindow> w(new DesktopWindow());
    w->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_.get(), 180, 240);
    // Vertical sync stays off unless the game asks for it: the frame loop paces itself.
    w->renderer_.reset(
        SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    // Falls back to software drawing when no accelerated renderer can be made. Both ask for target
    // textures, which the frame picture needs.
    if (!w->renderer_) {
        w->renderer_.reset(
            SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_.get(), &info) == 0 && info.name != nullptr) {
        w->rendererName_ = info.name;
    }
    return w;
}

DesktopWindow::~DesktopWindow() {
    // The order matters: SDL destroys a renderer's textures along with it, so the frame must go
    // first, and the window must outlive its renderer.
    frame_.reset();
    renderer_.reset();
    window_.reset();
}

int DesktopWindow::PixelWidth() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    // At least 1, also when the query fails and leaves 0, so the frame texture is never asked for
    // with a zero size.
    return std::max(w, 1);
}

int DesktopWindow::PixelHeight() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return std::max(h, 1);
}

Vector2 DesktopWindow::PixelsPerPoint() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    // A window 800 points wide with 1600 pixels of output gives 2. The lower bound of 1 prevents a
    // division by zero.
    return {static_cast<float>(PixelWidth()) / static_cast<float>(std::max(w, 1)),
            static_cast<float>(PixelHeight()) / static_cast<float>(std::max(h, 1))};
}

SDL_Renderer* DesktopWindow::BeginFrame() {
    const int w = PixelWidth();
    const int h = PixelHeight();
    // A missing frame is also tried again here, so a failed creation is not final.
    if (!frame_ || w != frameWidth_ || h != frameHeight_) {
        frame_.reset(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        frameWidth_ = w;
        frameHeight_ = h;
        if (!frame_) {
            Log::Warning(std::string("Desktop: cannot make the frame picture: ") + SDL_GetError());
        }
    }
    // If no texture could be made this passes null, which makes the window itself the target;
    // Present then has nothing to copy.
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    return renderer_.get();
}

void DesktopWindow::Present() {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (frame_) {
        SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_.get());
}

std::optional<RgbaImage> DesktopWindow::ReadFrame() {
    if (!frame_) {
        return std::nullopt;
    }
    RgbaImage image;
    image.width = frameWidth_;
    image.height = frameHeight_;
    image.pixels.resize(static_cast<std::size_t>(frameWidth_) * static_cast<std::size_t>(frameHeight_) * 4);
    // SDL reads from the current target, so the frame is bound for the read and the window is
    // restored afterwards. Called between BeginFrame and Present, this would send the rest of the
    // drawing to the window.
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    const int read = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                          image.pixels.data(), frameWidth_ * 4);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (read != 0) {
        Log::Warning(std::string("Desktop: cannot read the frame back: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

bool DesktopWindow::Fullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window_.get(), Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopWindow::SetVSync(bool on) {
    // vsync_ is empty until the first call, so that call reaches SDL even when it asks for off.
    if (vsync_ == on) {
        return;
    }
    vsync_ = on;
    SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0);
}

} // namespace engine::desktop
