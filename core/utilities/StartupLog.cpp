#include "core/utilities/StartupLog.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <array>
#include <charconv>

namespace vexium {

std::string StartupLog::Line(const engine::World& world, std::string_view message) {
    std::array<char, 32> clock{};
    const float seconds = static_cast<float>(world.Time().Time());
    const auto written = std::to_chars(clock.data(), clock.data() + clock.size(), seconds);
    return "### " + std::string(message) + " - " + std::string(clock.data(), written.ptr);
}

void StartupLog::Write(const engine::World& world, std::string_view message) {
    engine::Log::Info(Line(world, message));
}

} // namespace vexium
