#pragma once

#include "engine/persist/BinaryArchive.h"
#include "engine/persist/DataFolder.h"
#include "engine/persist/LoadResult.h"
#include "engine/platform/Log.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Save records in binary files. A record is a default-constructible class with a type name and one
// Serialize member template (see BinaryArchive.h):
//
//     struct InventoryRecord {
//         static constexpr std::string_view kTypeName = "InventoryRecord";
//         static constexpr std::uint32_t kVersion = 2; // optional, 0 when absent
//         int coins = 0;
//         std::vector<std::string> items;
//         template <class Archive> void Serialize(Archive& ar) { ar(coins, items); }
//     };
//
// File layout, little-endian: magic "\x89REC", u16 format version, u32 record version, u16 type name
// length, the type name, u32 payload length, the payload, and the CRC-32 of everything before it.
// Reading checks every part and answers a LoadResult; it never throws and never trusts a length it
// has not checked against the bytes that are really there.

namespace engine {

template <class T>
concept SerializableRecord = SerializableObject<T> && std::default_initializable<T> && requires {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};

namespace record_format {

inline constexpr std::array<std::byte, 4> kMagic{std::byte{0x89}, std::byte{'R'}, std::byte{'E'},
                                                 std::byte{'C'}};
inline constexpr std::uint16_t kFormatVersion = 1;
inline constexpr std::size_t kMaxTypeNameBytes = 256;
// Far above any record the game writes (a few kilobytes): a larger file is damage, refused before it
// is read.
inline constexpr std::size_t kMaxRecordFileBytes = std::size_t{1} << 20;

} // namespace record_format

template <class T> constexpr std::uint32_t RecordVersionOf() {
    if constexpr (requires { T::kVersion; }) {
        return static_cast<std::uint32_t>(T::kVersion);
    } else {
        return 0;
    }
}

namespace serialization_detail {

std::vector<std::byte> WrapRecord(std::string_view typeName, std::uint32_t version,
                                  std::span<const std::byte> payload);

struct OpenedRecord {
    std::span<const std::byte> payload;
    std::uint32_t version = 0;
};
// Checks the envelope and returns the payload, or why the bytes are no record of this type. A
// record version above `newestVersion` was written by a newer build and counts as WrongType.
std::variant<OpenedRecord, LoadFailure> OpenRecord(std::span<const std::byte> bytes,
                                                   std::string_view typeName, std::uint32_t newestVersion);

// Missing when the file does not exist; Unreadable when it cannot be read for now or something else
// stands at the path; Corrupt when it is larger than any record.
std::variant<std::vector<std::byte>, LoadFailure> ReadRecordBytes(const DataFolder& folder,
                                                                  std::string_view relativePath);

LoadFailure PrefixMessage(std::string_view prefix, LoadFailure failure);

} // namespace serialization_detail

// Throws std::length_error for a value the format cannot hold (a string over 1 MiB, a list of more than
// 2^32 - 1 elements).
template <SerializableRecord T> std::vector<std::byte> Serialize(const T& record) {
    BinaryWriter writer(RecordVersionOf<T>());
    writer.Field(record);
    return serialization_detail::WrapRecord(T::kTypeName, RecordVersionOf<T>(), writer.Bytes());
}

template <SerializableRecord T> LoadResult<T> Deserialize(std::span<const std::byte> bytes) {
    try {
        auto opened = serialization_detail::OpenRecord(bytes, T::kTypeName, RecordVersionOf<T>());
        if (auto* failure = std::get_if<LoadFailure>(&opened)) {
            return std::move(*failure);
        }
        const auto& record = std::get<serialization_detail::OpenedRecord>(opened);
        T value{};
        BinaryReader reader(record.payload, record.version);
        reader.Field(value);
        if (reader.Failed()) {
            return reader.Failure();
        }
        if (reader.Remaining() != 0) {
            return LoadResult<T>(LoadError::Corrupt, std::to_string(reader.Remaining()) +
                                                         " bytes left over after the last field");
        }
        return value;
    } catch (const std::exception& error) {
        // A record's own constructor or check may throw (std::bad_alloc at worst); bad data must only
        // ever make the load fail.
        return LoadResult<T>(LoadError::Corrupt, std::string("reading failed: ") + error.what());
    } catch (...) {
        return LoadResult<T>(LoadError::Corrupt, "reading failed");
    }
}

// Writes the record to the file atomically: on failure (logged) the old file stays as it was.
template <SerializableRecord T>
bool SaveRecordFile(const DataFolder& folder, std::string_view relativePath, const T& record) {
    std::vector<std::byte> bytes;
    try {
        bytes = Serialize(record);
    } catch (const std::exception& error) {
        Log::Error("SaveRecordFile: cannot encode '" + std::string(relativePath) + "': " + error.what());
        return false;
    }
    return folder.WriteAtomic(relativePath, bytes);
}

// Missing when the file does not exist; Unreadable when it is there but cannot be read (or is not a
// file); otherwise as Deserialize. Messages start with the path.
template <SerializableRecord T>
LoadResult<T> LoadRecordFile(const DataFolder& folder, std::string_view relativePath) {
    auto read = serialization_detail::ReadRecordBytes(folder, relativePath);
    if (auto* failure = std::get_if<LoadFailure>(&read)) {
        return std::move(*failure);
    }
    LoadResult<T> result = Deserialize<T>(std::get<std::vector<std::byte>>(read));
    if (!result) {
        return serialization_detail::PrefixMessage(relativePath, result.Failure());
    }
    return result;
}

} // namespace engine
