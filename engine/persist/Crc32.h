#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// CRC-32 as in zlib, PNG and gzip (reflected polynomial 0xEDB88320). Pass the previous result as
// `crc` to continue over several buffers.
std::uint32_t Crc32(std::span<const std::byte> bytes, std::uint32_t crc = 0);

} // namespace engine
