#include "engine/persist/BinarySerializer.h"

#include "engine/persist/Crc32.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine::serialization_detail {

namespace {

constexpr std::size_t kMagicSize = record_format::kMagic.size();
// Magic, format version, record version, type name length.
constexpr std::size_t kFixedHeaderSize = kMagicSize + 2 + 4 + 2;
constexpr std::size_t kCrcSize = 4;

void PutUnsigned(std::vector<std::byte>& out, std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFFU));
    }
}

std::uint64_t GetUnsigned(std::span<const std::byte> bytes, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
    }
    return value;
}

LoadFailure Truncated(std::size_t have, std::size_t need) {
    return {LoadError::Truncated, "the data ends after " + std::to_string(have) +
                                      " bytes, the record needs " +
                                      (need == 0 ? std::string("more") : std::to_string(need))};
}

// Type names are ours, but a damaged name must not garble the log line that reports it.
std::string Printable(std::span<const std::byte> bytes) {
    std::string text;
    for (const std::byte b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        text += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    return text;
}

} // namespace

std::vector<std::byte> WrapRecord(std::string_view typeName, std::uint32_t version,
                                  std::span<const std::byte> payload) {
    if (typeName.empty() || typeName.size() > record_format::kMaxTypeNameBytes) {
        throw std::length_error("record type names must have 1 to 256 bytes");
    }
    if (payload.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a record of " + std::to_string(payload.size()) + " bytes is too large");
    }
    std::vector<std::byte> out;
    out.reserve(kFixedHeaderSize + typeName.size() + 4 + payload.size() + kCrcSize);
    out.insert(out.end(), record_format::kMagic.begin(), record_format::kMagic.end());
    PutUnsigned(out, record_format::kFormatVersion, 2);
    PutUnsigned(out, version, 4);
    PutUnsigned(out, typeName.size(), 2);
    const auto name = std::as_bytes(std::span(typeName.data(), typeName.size()));
    out.insert(out.end(), name.begin(), name.end());
    PutUnsigned(out, payload.size(), 4);
    out.insert(out.end(), payload.begin(), payload.end());
    PutUnsigned(out, Crc32(out), 4);
    return out;
}

std::variant<OpenedRecord, LoadFailure> OpenRecord(std::span<const std::byte> bytes,
                                                   std::string_view typeName, std::uint32_t newestVersion) {
    const std::size_t size = bytes.size();
    if (size == 0) {
        return LoadFailure{LoadError::Truncated, "the data is empty"};
    }
    const std::size_t magicBytes = std::min(size, kMagicSize);
    if (!std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(magicBytes),
                    record_format::kMagic.begin())) {
        return LoadFailure{LoadError::Corrupt, "not a save record (bad magic bytes)"};
    }
    if (size < kFixedHeaderSize) {
        return Truncated(size, 0);
    }
    const std::size_t nameLength = GetUnsigned(bytes, kFixedHeaderSize - 2, 2);
    if (nameLength == 0 || nameLength > record_format::kMaxTypeNameBytes) {
        return LoadFailure{LoadError::Corrupt, "bad type name length " + std::to_string(nameLength)};
    }
    const std::size_t payloadLengthOffset = kFixedHeaderSize + nameLength;
    if (size < payloadLengthOffset + 4) {
        return Truncated(size, 0);
    }
    const std::size_t payloadLength = GetUnsigned(bytes, payloadLengthOffset, 4);
    const std::size_t payloadOffset = payloadLengthOffset + 4;
    const std::size_t total = payloadOffset + payloadLength + kCrcSize;
    if (size < total) {
        return Truncated(size, total);
    }
    if (size > total) {
        return LoadFailure{LoadError::Corrupt,
                           std::to_string(size - total) + " unexpected bytes after the end of the record"};
    }
    const auto stored = static_cast<std::uint32_t>(GetUnsigned(bytes, total - kCrcSize, kCrcSize));
    if (Crc32(bytes.first(total - kCrcSize)) != stored) {
        return LoadFailure{LoadError::Corrupt, "checksum mismatch"};
    }
    // From here on the bytes are as they were written: what differs is a real mismatch, not damage.
    const auto formatVersion = GetUnsigned(bytes, kMagicSize, 2);
    if (formatVersion != record_format::kFormatVersion) {
        return LoadFailure{LoadError::Corrupt, "unknown format version " + std::to_string(formatVersion)};
    }
    const std::string storedName = Printable(bytes.subspan(kFixedHeaderSize, nameLength));
    if (storedName != typeName) {
        return LoadFailure{LoadError::WrongType, "the data holds a '" + storedName + "' record, expected '" +
                                                     std::string(typeName) + "'"};
    }
    const auto version = static_cast<std::uint32_t>(GetUnsigned(bytes, kMagicSize + 2, 4));
    if (version > newestVersion) {
        return LoadFailure{LoadError::WrongType, "'" + storedName + "' version " + std::to_string(version) +
                                                     " is newer than this build reads (" +
                                                     std::to_string(newestVersion) + ")"};
    }
    return OpenedRecord{bytes.subspan(payloadOffset, payloadLength), version};
}

std::variant<std::vector<std::byte>, LoadFailure> ReadRecordBytes(const DataFolder& folder,
                                                                  std::string_view relativePath) {
    const std::string path(relativePath);
    if (!folder.PathOf(relativePath)) {
        return LoadFailure{LoadError::Missing, path + ": refused path"};
    }
    FileReadResult read = folder.Read(relativePath, record_format::kMaxRecordFileBytes);
    switch (read.status) {
    case FileReadResult::Status::Ok:
        return std::move(read.bytes);
    case FileReadResult::Status::Missing:
        return LoadFailure{LoadError::Missing, path + ": no such file"};
    case FileReadResult::Status::TooLarge:
        return LoadFailure{LoadError::Corrupt, path + ": larger than any record: " + read.error};
    case FileReadResult::Status::NotAFile:
    case FileReadResult::Status::Failed:
        break;
    }
    return LoadFailure{LoadError::Unreadable, path + ": " + read.error};
}

LoadFailure PrefixMessage(std::string_view prefix, LoadFailure failure) {
    failure.message = std::string(prefix) + ": " + failure.message;
    return failure;
}

} // namespace engine::serialization_detail
