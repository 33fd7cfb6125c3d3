#pragma once

#include <string>
#include <string_view>

namespace engine {

// Names in binding paths, layouts, usages, interactions and processors are compared without
// regard to ASCII case, as the input asset's authors write them in mixed case ("<Touchscreen>/Press").
std::string ToLowerAscii(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

} // namespace engine
