#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

// Why a saved record could not be loaded.
enum class LoadError {
    Missing,   // there is no file
    Truncated, // the data ends before the record does
    Corrupt,   // the data is damaged or malformed
    WrongType, // the data holds another record type (or a newer version of this one)
    // The file is there but cannot be read for now (permissions, an I/O error), or something that is
    // not a file stands in its place: nothing is known about its content.
    Unreadable,
};

constexpr std::string_view LoadErrorName(LoadError error) {
    switch (error) {
    case LoadError::Missing:
        return "missing";
    case LoadError::Truncated:
        return "truncated";
    case LoadError::Corrupt:
        return "corrupt";
    case LoadError::WrongType:
        return "wrong type";
    case LoadError::Unreadable:
        return "unreadable";
    }
    return "unknown";
}

struct LoadFailure {
    LoadError error = LoadError::Corrupt;
    std::string message;
};

// Either a loaded value or the reason it could not be loaded.
template <class T> class LoadResult {
public:
    LoadResult(T value) : state_(std::in_place_index<0>, std::move(value)) {} // NOLINT: implicit
    LoadResult(LoadFailure failure)
        : state_(std::in_place_index<1>, std::move(failure)) {} // NOLINT: implicit
    LoadResult(LoadError error, std::string message)
        : state_(std::in_place_index<1>, LoadFailure{error, std::move(message)}) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // Only when Ok() (std::bad_variant_access otherwise).
    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }

    // Only when not Ok() (std::bad_variant_access otherwise).
    LoadError Error() const { return std::get<1>(state_).error; }
    // Empty when Ok().
    std::string_view Message() const { return Ok() ? std::string_view() : std::get<1>(state_).message; }
    const LoadFailure& Failure() const { return std::get<1>(state_); }

private:
    std::variant<T, LoadFailure> state_;
};

} // namespace engine
