#pragma once

#include "engine/math/Vector.h"

#include <string>

namespace vexium {

// Defined with the floating texts; only carried here.
enum class WorldTextType;

// A floating text at a place in the world.
struct EventWorldTextConfig {
    engine::Vector2 Position;
    WorldTextType Type{};
    std::string Value;
};

} // namespace vexium
