#pragma once

#include "engine/math/Color.h"

namespace vexium {

// A price is drawn red while the player has less of its currency than it asks, white otherwise, so
// every screen that sells something tells a short purse the same way.
inline constexpr engine::Color kUnaffordablePrice{222.0f / 255.0f, 31.0f / 255.0f, 31.0f / 255.0f, 1.0f};

constexpr engine::Color AffordabilityTint(long long amount, long long price) {
    return amount < price ? kUnaffordablePrice : engine::Color::White();
}

} // namespace vexium
