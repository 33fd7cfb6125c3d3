#pragma once

#include "engine/persist/JsonValue.h"

#include <string_view>

namespace vexium {

// A price, count or duration of a remote-settings block: 0 when the text leaves it out, never below
// 0, and never beyond what an int of the game's counters holds sensibly.
inline int RemoteSettingsNumber(const engine::JsonValue& block, std::string_view key) {
    constexpr int kMost = 1000000000;
    const auto field = block.Find(key);
    return field ? field->IntIn(0, kMost) : 0;
}

} // namespace vexium
