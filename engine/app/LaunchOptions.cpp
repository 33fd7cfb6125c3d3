#include "engine/app/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

bool ParseDouble(const std::string& text, double& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out);
}

bool ParseSeed(const std::string& text, std::uint32_t& out) {
    std::uint64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc{} || ptr != end || value > std::numeric_limits<std::uint32_t>::max()) {
        return false;
    }
    out = static_cast<std::uint32_t>(value);
    return true;
}

} // namespace

LaunchParseResult ParseLaunchOptions(const std::vector<std::string>& args) {
    LaunchParseResult result;
    LaunchOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            result.showHelp = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fast") {
            o.fast = true;
        } else if (arg == "--offline") {
            o.online = false;
        } else if (arg == "--data-dir") {
            if (!value(v)) {
                break;
            }
            if (v.empty()) {
                result.error = "--data-dir needs a non-empty path";
                break;
            }
            o.dataDir = v;
        } else if (arg == "--seed") {
            if (!value(v)) {
                break;
            }
            std::uint32_t seed = 0;
            if (!ParseSeed(v, seed)) {
                result.error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
                break;
            }
            o.seed = seed;
        } else if (arg == "--seconds") {
            if (!value(v)) {
                break;
            }
            double s = 0.0;
            if (!ParseDouble(v, s) || s < 0.0) {
                result.error = "--seconds takes a number of seconds of zero or more, not '" + v + "'";
                break;
            }
            o.seconds = s;
        } else if (arg == "--input-script") {
            if (!value(v)) {
                break;
            }
            o.inputScript = v;
        } else if (arg == "--log") {
            if (!value(v)) {
                break;
            }
            o.logFile = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) {
                break;
            }
            if (v.empty()) {
                result.error = "--screenshot needs a non-empty path";
                break;
            }
            o.screenshot = v;
        } else if (arg == "--assets") {
            if (!value(v)) {
                break;
            }
            o.assetsDir = v;
        } else {
            result.error = "unknown argument '" + arg + "'";
            break;
        }
    }
    return result;
}

std::string LaunchUsage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --headless           run without a window (the default where there is no display)\n"
           "  --data-dir DIR       folder of saves and settings (default: $XDG_DATA_HOME/" +
           program +
           ")\n"
           "  --seed N             seed of the random source\n"
           "  --seconds S          stop after S seconds of game time (or of real time while the game is "
           "paused)\n"
           "  --fast               run the clock as fast as the CPU allows\n"
           "  --input-script FILE  replay scripted input\n"
           "  --log FILE           also write the log to FILE\n"
           "  --assets DIR         folder of the game's data files\n"
           "  --screenshot FILE    write a PNG of the last frame before exit\n"
           "  --offline            report no network connection: the game runs offline\n"
           "  --help               show this text\n";
}

} // namespace engine
