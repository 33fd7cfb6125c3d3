// The command line parsed from arbitrary arguments (the input split at NUL bytes): a bad argument
// gives an error, never a crash, and a parse that succeeds holds only values in range.

#include "engine/app/LaunchOptions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    const engine::LaunchParseResult parsed = engine::ParseLaunchOptions(args);
    if (parsed.error.empty() && parsed.options.seconds &&
        !(std::isfinite(*parsed.options.seconds) && *parsed.options.seconds >= 0.0)) {
        std::abort();
    }
    (void)engine::LaunchUsage(args.front());
    return 0;
}
