#pragma once

#include <SDL.h>
#include <map>
#include <memory>

namespace engine::desktop {

// The game controllers plugged in, opened as they arrive and closed as they leave.
class Controllers {
public:
    Controllers() = default;
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    // Opens the ones present at start.
    void OpenAll();
    // Handles plugging and unplugging; false for any other event.
    bool Take(const SDL_Event& event);
    // Shakes every controller that can, for a phone's vibration.
    void Rumble(int milliseconds);
    std::size_t Count() const { return open_.size(); }

private:
    struct Closer {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };
    void Open(int deviceIndex);

    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, Closer>> open_;
};

} // namespace engine::desktop
