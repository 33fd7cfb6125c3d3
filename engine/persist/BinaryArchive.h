#pragma once

#include "engine/persist/LoadResult.h"

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// The two archives of the binary record encoding. A record lists its fields once, in one member
// template used for both directions:
//
//     template <class Archive> void Serialize(Archive& ar) { ar(level, name, items); }
//
// `ar.Field(x)` is the same as `ar(x)`. `Archive::IsReading()` and `ar.Version()` let a record read
// older layouts or check what it read (`ar.Reject("reason")` on the reader marks the data corrupt).
//
// Encoding (little-endian throughout): bool as one byte 0/1; integers and enums (as their underlying
// type) in their own width; float and double as their IEEE bits; strings as a u32 byte count and the
// bytes; vectors and maps as a u32 count and the elements (map keys in ascending order); optionals as
// a 0/1 byte and the value when present; std::array and std::pair as their elements; nested records
// as their fields.

namespace engine {

class BinaryWriter;
class BinaryReader;

// A type whose fields the archives can walk.
template <class T>
concept SerializableObject = std::is_class_v<T> &&
    requires(T& value, BinaryWriter& writer, BinaryReader& reader) {
    value.Serialize(writer);
    value.Serialize(reader);
};

namespace serialization_detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsPair : std::false_type {};
template <class A, class B> struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

// Damaged data must never make the reader allocate much more than the data could hold.
inline constexpr std::size_t kMaxStringBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxDepth = 64;
inline constexpr std::size_t kReserveLimit = 4096;
// Elements that may encode to no bytes at all (records without fields, empty arrays) cannot be
// bounded by the remaining data; this many are allowed on top of it.
inline constexpr std::size_t kMaxZeroSizeElements = 65536;

// The fewest bytes one value of T can take, to bound element counts read from damaged data. Records
// count as 0: their size is not known without reading them.
template <class T> constexpr std::size_t MinEncodedSize() {
    if constexpr (std::is_enum_v<T>) {
        return sizeof(std::underlying_type_t<T>);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return sizeof(T);
    } else if constexpr (std::is_same_v<T, std::string> || IsVector<T>::value || IsMap<T>::value) {
        return 4;
    } else if constexpr (IsOptional<T>::value) {
        return 1;
    } else if constexpr (IsPair<T>::value) {
        return MinEncodedSize<typename T::first_type>() + MinEncodedSize<typename T::second_type>();
    } else if constexpr (IsArray<T>::value) {
        return std::tuple_size_v<T> * MinEncodedSize<typename T::value_type>();
    } else {
        return 0;
    }
}

} // namespace serialization_detail

// Encodes values into a growing byte buffer. Values it cannot encode so that the reader accepts them
// (a string over 1 MiB, a list of more than 2^32 - 1 elements) throw std::length_error.
class BinaryWriter {
public:
    static constexpr bool IsReading() { return false; }

    explicit BinaryWriter(std::uint32_t version = 0) : version_(version) {}

    // The layout version being written: the record's current one.
    std::uint32_t Version() const { return version_; }

    template <class... Ts> void operator()(const Ts&... values) { (Write(values), ...); }
    template <class T> void Field(const T& value) { Write(value); }

    const std::vector<std::byte>& Bytes() const { return bytes_; }
    std::vector<std::byte> Release() { return std::exchange(bytes_, {}); }

private:
    void WriteUnsigned(std::uint64_t value, std::size_t size);
    void WriteCount(std::size_t count);

    template <std::same_as<bool> T> void Write(T value) { WriteUnsigned(value ? 1 : 0, 1); }
    template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>) void Write(T value) {
        WriteUnsigned(static_cast<std::make_unsigned_t<T>>(value), sizeof(T));
    }
    template <class T>
    requires std::is_enum_v<T>
    void Write(T value) { Write(static_cast<std::underlying_type_t<T>>(value)); }
    template <std::floating_point T> void Write(T value) {
        static_assert(sizeof(T) == 4 || sizeof(T) == 8, "only float and double are encoded");
        if constexpr (sizeof(T) == 4) {
            WriteUnsigned(std::bit_cast<std::uint32_t>(value), 4);
        } else {
            WriteUnsigned(std::bit_cast<std::uint64_t>(value), 8);
        }
    }
    void Write(const std::string& value);
    template <class T, class A> void Write(const std::vector<T, A>& values) {
        WriteCount(values.size());
        for (const auto& value : values) {
            Write(static_cast<const T&>(value));
        }
    }
    template <class T, std::size_t N> void Write(const std::array<T, N>& values) {
        for (const auto& value : values) {
            Write(value);
        }
    }
    template <class K, class V, class C, class A> void Write(const std::map<K, V, C, A>& values) {
        WriteCount(values.size());
        for (const auto& [key, value] : values) {
            Write(key);
            Write(value);
        }
    }
    template <class A, class B> void Write(const std::pair<A, B>& value) {
        Write(value.first);
        Write(value.second);
    }
    template <class T> void Write(const std::optional<T>& value) {
        Write(value.has_value());
        if (value) {
            Write(*value);
        }
    }
    template <SerializableObject T> void Write(const T& value) {
        // Serialize is one member for both directions, so it is not const; the writer only reads.
        const_cast<T&>(value).Serialize(*this);
    }

    std::uint32_t version_;
    std::vector<std::byte> bytes_;
};

// Decodes values from a byte view, which must outlive the reader. Never throws on bad data: the first
// problem is recorded (Failed(), Failure()), and from then on every read leaves its value alone.
class BinaryReader {
public:
    static constexpr bool IsReading() { return true; }

    explicit BinaryReader(std::span<const std::byte> data, std::uint32_t version = 0)
        : data_(data), version_(version) {}

    // The layout version of the data being read.
    std::uint32_t Version() const { return version_; }

    template <class... Ts> void operator()(Ts&... values) { (Read(values), ...); }
    template <class T> void Field(T& value) { Read(value); }

    // For a record that finds a value it read impossible: the data counts as corrupt.
    void Reject(std::string_view reason);

    bool Failed() const { return failure_.has_value(); }
    // Only when Failed().
    const LoadFailure& Failure() const { return *failure_; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return data_.size() - position_; }

private:
    void Fail(std::string message);
    std::optional<std::uint64_t> ReadUnsigned(std::size_t size);
    // Reads an element count and checks that that many elements of at least `minElementSize` bytes
    // can fit in what is left.
    std::optional<std::size_t> ReadCount(std::size_t minElementSize);

    template <std::same_as<bool> T> void Read(T& value) {
        const auto raw = ReadUnsigned(1);
        if (!raw) {
            return;
        }
        if (*raw > 1) {
            Fail("bool byte " + std::to_string(*raw) + " is neither 0 nor 1");
            return;
        }
        value = *raw == 1;
    }
    template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>) void Read(T& value) {
        if (const auto raw = ReadUnsigned(sizeof(T))) {
            value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(*raw));
        }
    }
    template <class T>
    requires std::is_enum_v<T>
    void Read(T& value) {
        std::underlying_type_t<T> raw{};
        Read(raw);
        if (!Failed()) {
            value = static_cast<T>(raw);
        }
    }
    template <std::floating_point T> void Read(T& value) {
        static_assert(sizeof(T) == 4 || sizeof(T) == 8, "only float and double are encoded");
        if (const auto raw = ReadUnsigned(sizeof(T))) {
            if constexpr (sizeof(T) == 4) {
                value = std::bit_cast<T>(static_cast<std::uint32_t>(*raw));
            } else {
                value = std::bit_cast<T>(*raw);
            }
        }
    }
    void Read(std::string& value);
    template <class T, class A> void Read(std::vector<T, A>& values) {
        const auto count = ReadCount(serialization_detail::MinEncodedSize<T>());
        if (!count) {
            return;
        }
        values.clear();
        values.reserve(std::min(*count, serialization_detail::kReserveLimit));
        for (std::size_t i = 0; i < *count && !Failed(); ++i) {
            T element{};
            Read(element);
            values.push_back(std::move(element));
        }
    }
    template <class T, std::size_t N> void Read(std::array<T, N>& values) {
        for (auto& value : values) {
            Read(value);
        }
    }
    template <class K, class V, class C, class A> void Read(std::map<K, V, C, A>& values) {
        const auto count =
            ReadCount(serialization_detail::MinEncodedSize<K>() + serialization_detail::MinEncodedSize<V>());
        if (!count) {
            return;
        }
        values.clear();
        for (std::size_t i = 0; i < *count && !Failed(); ++i) {
            K key{};
            V value{};
            Read(key);
            Read(value);
            if (Failed()) {
                return;
            }
            // The writer emits keys in ascending order; anything else means damage (and would lose
            // entries silently).
            if (!values.empty() && !values.key_comp()(std::prev(values.end())->first, key)) {
                Fail("map keys out of order or repeated");
                return;
            }
            values.emplace_hint(values.end(), std::move(key), std::move(value));
        }
    }
    template <class First, class Second> void Read(std::pair<First, Second>& value) {
        Read(value.first);
        Read(value.second);
    }
    template <class T> void Read(std::optional<T>& value) {
        bool present = false;
        Read(present);
        if (Failed()) {
            return;
        }
        value.reset();
        if (present) {
            Read(value.emplace());
        }
    }
    template <SerializableObject T> void Read(T& value) {
        if (Failed()) {
            return;
        }
        if (depth_ >= serialization_detail::kMaxDepth) {
            Fail("records nested more than " + std::to_string(serialization_detail::kMaxDepth) + " deep");
            return;
        }
        ++depth_;
        value.Serialize(*this);
        --depth_;
    }

    std::span<const std::byte> data_;
    std::size_t position_ = 0;
    std::uint32_t version_;
    std::size_t depth_ = 0;
    std::optional<LoadFailure> failure_;
};

} // namespace engine
