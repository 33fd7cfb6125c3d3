#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <random>

namespace engine {

// The engine's random source: a seedable generator object with the engine's range conventions.
// A default-constructed generator is seeded from the operating system; pass a seed for a repeatable
// sequence.
class Random {
public:
    Random();
    explicit Random(std::uint32_t seed);

    void Seed(std::uint32_t seed);

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform between min and max, both ends included (the order of the bounds does not matter).
    float Range(float min, float max);
    // Uniform in [min, max): max itself is never returned; returns min when max <= min.
    int Range(int min, int max);
    // A point inside the unit circle (or on its edge), uniform over the area.
    Vector2 InsideUnitCircle();

    // The mapping behind Value(): 0 gives 0 and the largest value gives 1 exactly.
    static float UnitFromBits(std::uint32_t bits);
    // The mapping behind Range(float, float): unit 0 gives min and unit 1 gives max exactly, and the
    // result never leaves the bounds.
    static float RangeFromUnit(float min, float max, float unit);

private:
    std::mt19937 engine_;
};

} // namespace engine
