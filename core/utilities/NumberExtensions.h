#pragma once

#include <string>

namespace vexium {

// The short number text of prices and rewards.
class NumberExtensions {
public:
    NumberExtensions() = delete;

    // Up to 9999: plain digits (with a minus sign when negative). 10000 to 99999: thousands with at
    // most one decimal, rounded, and "K" (12345 gives "12.3K", 99999 gives "100K"). From 100000: the
    // text of num / 1000 (truncated) followed by a further "K" (1234567 gives "1234K", 12345678
    // gives "12.3KK"). The decimal separator is always '.', whatever the machine's locale.
    static std::string FormatNumber(int num);
    // At most two decimals, rounded, with no trailing zeros and no lone point: 12.5 gives "12.5",
    // 0.125 gives "0.13", 40 gives "40". Always '.', whatever the machine's locale.
    static std::string FormatUpToTwoDecimals(float value);
};

} // namespace vexium
