#pragma once

#include <string>

namespace vexium {

// A count of whole seconds as "mm:ss": two-digit minutes of the hour (a full hour wraps to 00) and
// two-digit seconds. A negative count shows as 00:00.
std::string ClockText(int totalSeconds);

} // namespace vexium
