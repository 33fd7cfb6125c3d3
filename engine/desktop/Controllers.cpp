/*
 * Keeps a map of open SDL controllers in step with what is plugged in. The start-up scan and
 * device-added events both go through Open, which files the handle under its joystick instance id;
 * device-removed events erase by that id, which closes the handle.
 */
#include "engine/desktop/Controllers.h"

#include "engine/platform/Log.h"

#include <algorithm>

namespace engine::desktop {

void Controllers::OpenAll() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        Open(i);
    }
}

void Controllers::Open(int deviceIndex) {
    if (SDL_IsGameController(deviceIndex) == SDL_FALSE) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Opening a device that is already open raises SDL's reference count, so closing here undoes
    // just that and the stored handle stays valid.
    if (open_.contains(id)) {
        SDL_GameControllerClose(controller);
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("Desktop: controller connected: ") + (name != nullptr ? name : "unnamed"));
    open_[id].reset(controller);
}

bool Controllers::Take(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // An added event carries a device index, a removed one the instance id.
        Open(event.cdevice.which);
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        open_.erase(event.cdevice.which);
        return true;
    }
    return false;
}

void Controllers::Rumble(int milliseconds) {
    const auto duration = static_cast<Uint32>(std::max(milliseconds, 0));
    for (auto& [id, controller] : open_) {
        SDL_GameControllerRumble(controller.get(), 0x6000, 0x9000, duration);
    }
}

} // namespace engine::desktop
