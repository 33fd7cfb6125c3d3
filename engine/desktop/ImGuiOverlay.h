#pragma once

#include <SDL.h>
#include <functional>
#include <memory>

struct ImGuiContext;

namespace engine::desktop {

// Dear ImGui over the game window: SDL's events go to it through ImGui's own SDL backend, and its
// draw lists are drawn here with the window's renderer (SDL_RenderGeometry), into the same frame
// picture as the game, so screenshots hold it. Only one overlay exists at a time (ImGui keeps one
// current context); it must go before the renderer it draws with.
class ImGuiOverlay {
public:
    // Empty when ImGui cannot be brought up on this window or another overlay is live.
    static std::unique_ptr<ImGuiOverlay> Create(SDL_Window* window, SDL_Renderer* renderer);
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;
    ~ImGuiOverlay();

    // Hands the event to ImGui; true when ImGui wants it for itself (the pointer over one of its
    // windows, keys while one of its fields has the keyboard), so the game must not see it.
    bool Take(const SDL_Event& event);
    // One ImGui frame: `build` makes its widgets, then they are drawn with `renderer` over what the
    // frame picture holds.
    void Draw(SDL_Renderer* renderer, const std::function<void()>& build);

private:
    ImGuiOverlay() = default;
    void Paint(SDL_Renderer* renderer);

    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };

    ImGuiContext* context_ = nullptr;
    bool platformReady_ = false;
    std::unique_ptr<SDL_Texture, TextureDeleter> fontTexture_;
    SDL_Window* window_ = nullptr;
};

} // namespace engine::desktop
