/*
 * Carries out device requests through SDL and passes vibration on to the shared controllers. Text
 * is copied into a std::string first, since a string_view need not end in a null.
 */
#include "engine/desktop/DesktopDevice.h"

#include "engine/desktop/Controllers.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <string>

namespace engine::desktop {

void DesktopDevice::Vibrate(int milliseconds) {
    controllers_.Rumble(milliseconds);
}

void DesktopDevice::OpenUrl(std::string_view url) {
    // The device service has already refused anything but http and https addresses.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning(std::string("Desktop: cannot open the browser: ") + SDL_GetError());
    }
}

void DesktopDevice::SetClipboardText(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

std::optional<std::string> DesktopDevice::ClipboardText() {
    if (SDL_HasClipboardText() == SDL_FALSE) {
        return std::nullopt;
    }
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return std::nullopt;
    }
    // SDL's buffer belongs to the caller and must go back through SDL_free, hence the copy.
    std::string copy(text);
    SDL_free(text);
    return copy;
}

} // namespace engine::desktop
