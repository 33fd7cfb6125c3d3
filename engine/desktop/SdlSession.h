#pragma once

#include <memory>
#include <string>

namespace engine::desktop {

// SDL's video, events and game controllers, and its font library, started for as long as this
// lives.
class SdlSession {
public:
    // Empty, with the reason in `error`, when there is no display to open windows on.
    static std::unique_ptr<SdlSession> Start(std::string& error);
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();

private:
    SdlSession() = default;
};

} // namespace engine::desktop
