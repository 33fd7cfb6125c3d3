#pragma once

#include <string>
#include <string_view>

namespace vexium {

// A short stand-in for a user id or name in log lines and crash reports: enough to tell two users
// apart in one log, nothing that gives the text back. An empty text reads "<empty>".
std::string LogFingerprint(std::string_view text);

} // namespace vexium
