#include "core/utilities/NumberExtensions.h"

namespace vexium {

std::string NumberExtensions::FormatNumber(int num) {
    if (num >= 100000) {
        return FormatNumber(num / 1000) + "K";
    }
    if (num <= 9999) {
        return std::to_string(num); // "%d": no grouping, no locale
    }
    // num / 1000 rounded to one decimal, half away from zero, in exact integer arithmetic.
    const int tenths = (num + 50) / 100;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + tenths % 10);
    }
    return text + "K";
}

} // namespace vexium
