#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the executable was started with.
struct LaunchOptions {
    bool headless = false;             // no window even where a display is available
    std::filesystem::path dataDir;     // empty: the platform default
    std::optional<std::uint32_t> seed; // empty: seeded from the clock
    std::optional<double> seconds;     // stop after this long
    bool fast = false;                 // virtual clock, as fast as the CPU allows
    std::filesystem::path inputScript; // replayed input
    std::filesystem::path logFile;
    std::filesystem::path assetsDir;  // empty: the built-in default
    std::filesystem::path screenshot; // a PNG of the last frame, written before exit
    bool online = true;               // the platform reports a network; --offline says it has none
};

struct LaunchParseResult {
    LaunchOptions options;
    bool showHelp = false;
    std::string error; // non-empty when the arguments were bad
};

// Parses argv (without the program name). A bad argument yields an error text naming it.
LaunchParseResult ParseLaunchOptions(const std::vector<std::string>& args);
std::string LaunchUsage(const std::string& program);

} // namespace engine
