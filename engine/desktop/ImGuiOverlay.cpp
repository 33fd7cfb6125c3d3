/*
 * Runs ImGui on an SDL window and draws its output with SDL's geometry calls. Creation sets up the
 * context, the event backend and the font texture in that order, and the destructor undoes as much
 * of it as was reached. Each frame, events go in through Take, then Draw builds the widgets and
 * hands the finished draw lists to Paint. Take, Draw and the destructor first make the overlay's
 * own context current, since ImGui's calls work on that one.
 */
#include "engine/desktop/ImGuiOverlay.h"

#include "engine/platform/Log.h"

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstddef>

namespace engine::desktop {

namespace {

bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL;
}

bool IsKeyboardEvent(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT || type == SDL_TEXTEDITING;
}

} // namespace

std::unique_ptr<ImGuiOverlay> ImGuiOverlay::Create(SDL_Window* window, SDL_Renderer* renderer) {
    if (ImGui::GetCurrentContext() != nullptr) {
        Log::Warning("Desktop: a developer overlay is already open");
        return nullptr;
    }
    // Held by the pointer from here on, so each early return below runs the destructor on the
    // half-built overlay. The constructor is private, which rules out std::make_unique.
    std::unique_ptr<ImGuiOverlay> overlay(new ImGuiOverlay());
    overlay->window_ = window;
    overlay->context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the overlay is written next to the game.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window)) {
        Log::Warning("Desktop: the developer overlay cannot take this window's events");
        return nullptr;
    }
    // Tells the destructor that the backend has something to shut down; it stays false when the
    // start above fails.
    overlay->platformReady_ = true;

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // SDL names this format by its packed value: on a little-endian machine its bytes lie in
    // memory as red, green, blue, alpha, the order ImGui writes them in.
    SDL_Texture* const font =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (font == nullptr) {
        Log::Warning(std::string("Desktop: the developer overlay has no font texture: ") + SDL_GetError());
        return nullptr;
    }
    overlay->fontTexture_.reset(font);
    SDL_UpdateTexture(font, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(font, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(font, SDL_ScaleModeLinear);
    // Text commands carry this id, and Paint casts it back to the SDL texture to draw with.
    io.Fonts->SetTexID(static_cast<ImTextureID>(font));
    return overlay;
}

ImGuiOverlay::~ImGuiOverlay() {
    if (context_ == nullptr) {
        return;
    }
    // The backend keeps its data in the context, so it is shut down before the context is
    // destroyed.
    ImGui::SetCurrentContext(context_);
    if (platformReady_) {
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    fontTexture_.reset();
    ImGui::DestroyContext(context_);
}

// ImGui is given the event in any case; the result only says whether to keep it from the game.
// Events that are neither pointer nor keyboard, such as a window resize, return false.
bool ImGuiOverlay::Take(const SDL_Event& event) {
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    return (IsPointerEvent(event.type) && io.WantCaptureMouse) ||
           (IsKeyboardEvent(event.type) && io.WantCaptureKeyboard);
}

void ImGuiOverlay::Draw(SDL_Renderer* renderer, const std::function<void()>& build) {
    ImGui::SetCurrentContext(context_);
    // The backend sets the display size and the elapsed time, which ImGui::NewFrame needs, so it
    // goes first.
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    build();
    ImGui::Render();
    Paint(renderer);
}

void ImGuiOverlay::Paint(SDL_Renderer* renderer) {
    const ImDrawData* const data = ImGui::GetDrawData();
    // A minimised window reports a zero size, which the scale below would divide by.
    if (data == nullptr || data->DisplaySize.x <= 0.0f || data->DisplaySize.y <= 0.0f) {
        return;
    }
    // ImGui lays out in window points; the frame picture is in pixels.
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
    // A window 800 points wide with a 1600 pixel output gives 2. Clip rectangles and vertices are
    // then both passed in points, and SDL scales them.
    const float scaleX = static_cast<float>(pixelWidth) / data->DisplaySize.x;
    const float scaleY = static_cast<float>(pixelHeight) / data->DisplaySize.y;
    float oldScaleX = 1.0f;
    float oldScaleY = 1.0f;
    SDL_RenderGetScale(renderer, &oldScaleX, &oldScaleY);
    SDL_RenderSetScale(renderer, scaleX, scaleY);

    const ImVec2 origin = data->DisplayPos;
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList* const commands = data->CmdLists[list];
        const ImDrawVert* const vertices = commands->VtxBuffer.Data;
        const ImDrawIdx* const indices = commands->IdxBuffer.Data;
        for (int c = 0; c < commands->CmdBuffer.Size; ++c) {
            const ImDrawCmd& command = commands->CmdBuffer[c];
            // Commands that carry a callback are passed over: the callback is not called and
            // nothing is drawn for them.
            if (command.UserCallback != nullptr) {
                continue;
            }
            const ImVec4 clip = command.ClipRect;
            if (clip.z <= clip.x || clip.w <= clip.y) {
                continue;
            }
            const SDL_Rect rect{static_cast<int>(clip.x - origin.x), static_cast<int>(clip.y - origin.y),
                                static_cast<int>(clip.z - clip.x), static_cast<int>(clip.w - clip.y)};
            SDL_RenderSetClipRect(renderer, &rect);
            // The command's indices count from VtxOffset, not from the start of the list, so the
            // vertex count passed below is reduced by the same offset.
            const ImDrawVert* const first = vertices + command.VtxOffset;
            SDL_RenderGeometryRaw(
                renderer, static_cast<SDL_Texture*>(command.GetTexID()),
                reinterpret_cast<const float*>(reinterpret_cast<const char*>(first) +
                                               offsetof(ImDrawVert, pos)),
                sizeof(ImDrawVert),
                reinterpret_cast<const SDL_Color*>(reinterpret_cast<const char*>(first) +
                                                   offsetof(ImDrawVert, col)),
                sizeof(ImDrawVert),
                reinterpret_cast<const float*>(reinterpret_cast<const char*>(first) +
                                               offsetof(ImDrawVert, uv)),
                sizeof(ImDrawVert), commands->VtxBuffer.Size - static_cast<int>(command.VtxOffset),
                indices + command.IdxOffset, static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // The clip is switched off rather than put back to what it was; the scale does return to the
    // caller's.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetScale(renderer, oldScaleX, oldScaleY);
}

} // namespace engine::desktop
