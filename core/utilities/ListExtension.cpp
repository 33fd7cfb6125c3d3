#include "core/utilities/ListExtension.h"

#include "core/utilities/ArgumentException.h"

namespace vexium {

namespace {

// The last result of the non-repeating draw, shared by every caller.
int& LastRandomIntNumber() {
    static int last = 0;
    return last;
}

} // namespace

std::vector<int> ListExtension::PartitionMeInto(int value, int count) {
    if (count <= 0) {
        throw ArgumentException("count must be greater than zero.", "count");
    }
    std::vector<int> parts(static_cast<std::size_t>(count), 0);
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        const int remaining = value - sum;
        const int part = remaining >= 1 ? remaining / (count - i) : 0;
        parts[static_cast<std::size_t>(i)] = part;
        sum += part;
    }
    if (sum < value) {
        parts.back() += value - sum;
    }
    return parts;
}

int ListExtension::GenerateRandomIntNumber(int min, int max, engine::Random& random) {
    int& last = LastRandomIntNumber();
    int draw = random.Range(min, max);
    for (int retry = 0; retry < 10 && draw == last; ++retry) {
        draw = random.Range(min, max);
    }
    last = draw;
    return draw;
}

void ListExtension::ResetLastRandomIntNumber() {
    LastRandomIntNumber() = 0;
}

} // namespace vexium
