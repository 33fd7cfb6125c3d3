#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Stable 32-bit FNV-1a hash of a name, as an int. Animator parameters and states and material
// properties are looked up by these ids; the value is the same on every run and platform, so ids
// can be computed once and kept in static constants.
constexpr int NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace engine
