#include "engine/desktop/SdlSession.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdlib>
#include <string>

namespace engine::desktop {

std::unique_ptr<SdlSession> SdlSession::Start(std::string& error) {
    // A click on a window without focus still reaches the game, as a tap on a phone would.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The game sees the mouse as its touch screen itself; no made-up touches from the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to windows nobody sees; those count as no display unless
    // asked for by name (SDL_VIDEODRIVER=offscreen).
    const auto fallback = [] {
        const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
               (asked == nullptr || driver != asked);
    };
    const char* display = std::getenv("DISPLAY");
    if (fallback() && display != nullptr && *display != '\0') {
        // An X display is named but SDL's probe passed it by: ask for it by name, which also
        // says why it cannot be had.
        SDL_VideoQuit();
        if (SDL_VideoInit("x11") != 0) {
            error = std::string("no display (") + display + ": " + SDL_GetError() + ")";
            SDL_Quit();
            return nullptr;
        }
    }
    if (fallback()) {
        error =
            std::string("no display (SDL found only its ") + SDL_GetCurrentVideoDriver() + " video driver)";
        SDL_Quit();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = TTF_GetError();
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlSession>(new SdlSession());
}

SdlSession::~SdlSession() {
    TTF_Quit();
    SDL_Quit();
}

} // namespace engine::desktop
