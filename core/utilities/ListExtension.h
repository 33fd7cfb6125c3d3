#pragma once

#include "engine/platform/Random.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vexium {

// Random picks, shuffling and the even split of an amount into parts. Randomness comes from the
// caller's engine random source (the world's).
class ListExtension {
public:
    ListExtension() = delete;

    // A random element. Throws std::invalid_argument "The list is empty!" for an empty list. With
    // `nonRepeating` the index comes from GenerateRandomIntNumber, which avoids the index drawn by
    // the last non-repeating pick of any caller.
    template <class T>
    static T GetRandom(const std::vector<T>& source, bool nonRepeating, engine::Random& random) {
        if (source.empty()) {
            throw std::invalid_argument("The list is empty!");
        }
        const int count = static_cast<int>(source.size());
        const int index = nonRepeating ? GenerateRandomIntNumber(0, count, random) : random.Range(0, count);
        return source[static_cast<std::size_t>(index)];
    }

    // Shuffles in place (from the back: each place n - 1 takes the element at a random j < n) and
    // returns the same list.
    template <class T> static std::vector<T>& Shuffle(std::vector<T>& source, engine::Random& random) {
        int n = static_cast<int>(source.size());
        while (n > 1) {
            const int j = random.Range(0, n);
            --n;
            std::swap(source[static_cast<std::size_t>(n)], source[static_cast<std::size_t>(j)]);
        }
        return source;
    }

    // Splits `value` into `count` parts that add up to it (for value >= 0), differ by at most one
    // and grow towards the end: 10 into 3 gives 3, 3, 4. A value <= 0 gives all zeros. Throws
    // ArgumentException (parameter "count") when count <= 0.
    static std::vector<int> PartitionMeInto(int value, int count);

    // A draw in [min, max) that differs from the last draw of this operation when it can: it draws
    // again up to 10 more times while the draw equals the last one, then keeps the last draw
    // whatever it is. The memory is one number for the whole game.
    static int GenerateRandomIntNumber(int min, int max, engine::Random& random);

    // Sets the shared memory of the non-repeating draw back to its start value, 0.
    static void ResetLastRandomIntNumber();
};

} // namespace vexium
