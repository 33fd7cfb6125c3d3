#pragma once

#include "engine/persist/JsonValue.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// A price, count or duration of a remote-settings block: 0 when the text leaves it out, never below
// 0, and never beyond what an int of the game's counters holds sensibly.
inline int RemoteSettingsNumber(const engine::JsonValue& block, std::string_view key) {
    constexpr int kMost = 1000000000;
    const auto field = block.Find(key);
    return field ? field->IntIn(0, kMost) : 0;
}

// The first of `fields` that the object `block` (found under `path`) does not hold, as
// "path.field"; the block itself when it is not there.
inline std::optional<std::string> MissingRemoteSettingsField(const nlohmann::json* block,
                                                             std::string_view path,
                                                             std::initializer_list<std::string_view> fields) {
    if (block == nullptr || !block->is_object()) {
        return std::string(path);
    }
    for (const std::string_view field : fields) {
        if (!block->contains(field)) {
            return std::string(path) + "." + std::string(field);
        }
    }
    return std::nullopt;
}

// The member `key` of `json` when `json` is an object holding it.
inline const nlohmann::json* RemoteSettingsBlock(const nlohmann::json& json, std::string_view key) {
    if (!json.is_object()) {
        return nullptr;
    }
    const auto found = json.find(key);
    return found != json.end() ? &*found : nullptr;
}

} // namespace vexium
