#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace vexium {

// The log lines of the start-up and of what happens alongside it (sign-in, the online services):
// "### {message} - {game clock in seconds}", the clock written as the shortest text that reads back
// to the same single-precision value.
class StartupLog {
public:
    StartupLog() = delete;

    static std::string Line(const engine::World& world, std::string_view message);
    // Writes the line to the engine log as information.
    static void Write(const engine::World& world, std::string_view message);
};

} // namespace vexium
