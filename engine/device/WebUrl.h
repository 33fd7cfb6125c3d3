#pragma once

#include <string_view>

namespace engine {

// Whether `url` is an absolute http or https address with a host: the only kind the game may hand
// to the system browser. Rejects other schemes (file, javascript, custom app links), spaces and
// control characters.
bool IsWebUrl(std::string_view url);

} // namespace engine
