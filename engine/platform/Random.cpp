#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Random::Random() : engine_(std::random_device{}()) {}

Random::Random(std::uint32_t seed) : engine_(seed) {}

void Random::Seed(std::uint32_t seed) {
    engine_.seed(seed);
}

float Random::UnitFromBits(std::uint32_t bits) {
    // Dividing by the largest value, not by 2^32, is what makes 1 reachable.
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>(UINT32_MAX));
}

float Random::RangeFromUnit(float min, float max, float unit) {
    // std::lerp is exact at both ends, unlike min + (max - min) * unit.
    const float value = std::lerp(min, max, unit);
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    return UnitFromBits(static_cast<std::uint32_t>(engine_()));
}

float Random::Range(float min, float max) {
    return RangeFromUnit(min, max, Value());
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(engine_);
}

Vector2 Random::InsideUnitCircle() {
    // The square root of the radius keeps the density uniform over the area.
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace engine
