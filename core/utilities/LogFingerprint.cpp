#include "core/utilities/LogFingerprint.h"

#include "engine/persist/Crc32.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>

namespace vexium {

std::string LogFingerprint(std::string_view text) {
    if (text.empty()) {
        return "<empty>";
    }
    const std::uint32_t crc = engine::Crc32(std::as_bytes(std::span(text.data(), text.size())));
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "#%08x", static_cast<unsigned>(crc));
    return buffer.data();
}

} // namespace vexium
