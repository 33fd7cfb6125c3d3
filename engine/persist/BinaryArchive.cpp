#include "engine/persist/BinaryArchive.h"

#include <limits>
#include <stdexcept>

namespace engine {

void BinaryWriter::WriteUnsigned(std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        bytes_.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFFU));
    }
}

void BinaryWriter::WriteCount(std::size_t count) {
    if (count > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("BinaryWriter: a list of " + std::to_string(count) + " elements is too long");
    }
    WriteUnsigned(count, 4);
}

void BinaryWriter::Write(const std::string& value) {
    if (value.size() > serialization_detail::kMaxStringBytes) {
        throw std::length_error("BinaryWriter: a string of " + std::to_string(value.size()) +
                                " bytes is over the limit of " +
                                std::to_string(serialization_detail::kMaxStringBytes));
    }
    WriteUnsigned(value.size(), 4);
    const auto* begin = reinterpret_cast<const std::byte*>(value.data());
    bytes_.insert(bytes_.end(), begin, begin + value.size());
}

void BinaryReader::Reject(std::string_view reason) {
    Fail("rejected: " + std::string(reason));
}

void BinaryReader::Fail(std::string message) {
    if (!failure_) {
        failure_ =
            LoadFailure{LoadError::Corrupt, "at payload byte " + std::to_string(position_) + ": " + message};
    }
}

std::optional<std::uint64_t> BinaryReader::ReadUnsigned(std::size_t size) {
    if (Failed()) {
        return std::nullopt;
    }
    if (size > Remaining()) {
        Fail("the data ends inside a " + std::to_string(size) + "-byte value");
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= static_cast<std::uint64_t>(data_[position_ + i]) << (8 * i);
    }
    position_ += size;
    return value;
}

std::optional<std::size_t> BinaryReader::ReadCount(std::size_t minElementSize) {
    const auto count = ReadUnsigned(4);
    if (!count) {
        return std::nullopt;
    }
    const std::size_t limit = minElementSize == 0 ? Remaining() + serialization_detail::kMaxZeroSizeElements
                                                  : Remaining() / minElementSize;
    if (*count > limit) {
        Fail("a count of " + std::to_string(*count) + " elements cannot fit in the " +
             std::to_string(Remaining()) + " bytes left");
        return std::nullopt;
    }
    return static_cast<std::size_t>(*count);
}

void BinaryReader::Read(std::string& value) {
    const auto length = ReadUnsigned(4);
    if (!length) {
        return;
    }
    if (*length > serialization_detail::kMaxStringBytes) {
        Fail("a string of " + std::to_string(*length) + " bytes is over the limit of " +
             std::to_string(serialization_detail::kMaxStringBytes));
        return;
    }
    if (*length > Remaining()) {
        Fail("a string of " + std::to_string(*length) + " bytes cannot fit in the " +
             std::to_string(Remaining()) + " bytes left");
        return;
    }
    value.assign(reinterpret_cast<const char*>(data_.data() + position_), static_cast<std::size_t>(*length));
    position_ += static_cast<std::size_t>(*length);
}

} // namespace engine
