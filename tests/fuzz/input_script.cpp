// Scripted input parsed from arbitrary text: an error names a line, or every event comes in time
// order and replays completely.

#include "engine/platform/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::InputScript::ParseResult parsed = engine::InputScript::Parse(text);
    if (!parsed.Ok()) {
        if (!parsed.events.empty() || parsed.error.rfind("line ", 0) != 0) {
            std::abort();
        }
        return 0;
    }
    for (std::size_t i = 1; i < parsed.events.size(); ++i) {
        if (parsed.events[i].time < parsed.events[i - 1].time) {
            std::abort();
        }
    }
    engine::ScriptedInputSource source(std::move(parsed.events));
    std::vector<engine::InputEvent> delivered;
    source.Poll(source.Duration(), delivered);
    if (!source.Finished()) {
        std::abort();
    }
    return 0;
}
