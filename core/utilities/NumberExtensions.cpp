#include "core/utilities/NumberExtensions.h"

#include <cmath>
#include <cstdlib>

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

std::string NumberExtensions::FormatUpToTwoDecimals(float value) {
    // Hundredths, rounded half away from zero, so no locale's decimal point can come in.
    const long long hundredths = std::llround(static_cast<double>(value) * 100.0);
    const long long whole = std::llabs(hundredths) / 100;
    const long long cents = std::llabs(hundredths) % 100;
    std::string text = (hundredths < 0 ? "-" : "") + std::to_string(whole);
    if (cents != 0) {
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) {
            text += static_cast<char>('0' + cents % 10);
        }
    }
    return text;
}

} // namespace vexium
