#pragma once

#include <exception>
#include <string>

namespace vexium {

// What a caught fault says, for a log line: its message, or a plain word when it is not a
// standard exception.
std::string ExceptionText(const std::exception_ptr& fault);

} // namespace vexium
