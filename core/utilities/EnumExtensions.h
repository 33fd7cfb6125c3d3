#pragma once

#include "core/utilities/ArgumentException.h"

#include <string>
#include <string_view>

namespace vexium {

template <class T> struct EnumNameEntry {
    T value;
    std::string_view name;
};

// The names of an enumeration's values, for parsing. Each enumeration that is parsed from text
// specialises it next to its own definition:
//     template <> struct EnumNames<WeaponProjectileType> {
//         static constexpr EnumNameEntry<WeaponProjectileType> entries[] = {{WeaponProjectileType::Pistol,
//         "Pistol"}};
//     };
template <class T> struct EnumNames;

class EnumExtensions {
public:
    EnumExtensions() = delete;

    // The value of T whose name is exactly `value` (case matters). Any other text throws
    // ArgumentException naming the parameter "value".
    template <class T>
    requires requires { EnumNames<T>::entries; }
    static T ParseEnum(std::string_view value) {
        for (const EnumNameEntry<T>& entry : EnumNames<T>::entries) {
            if (entry.name == value) {
                return entry.value;
            }
        }
        throw ArgumentException("Requested value '" + std::string(value) + "' was not found.", "value");
    }

    // Whether `value` is one of T's named values (a value read from a file or a cloud copy may be
    // any number).
    template <class T>
    requires requires { EnumNames<T>::entries; }
    static constexpr bool IsDefined(T value) {
        for (const EnumNameEntry<T>& entry : EnumNames<T>::entries) {
            if (entry.value == value) {
                return true;
            }
        }
        return false;
    }

    // The name of a value of T, or its number when it has no name.
    template <class T>
    requires requires { EnumNames<T>::entries; }
    static std::string NameOf(T value) {
        for (const EnumNameEntry<T>& entry : EnumNames<T>::entries) {
            if (entry.value == value) {
                return std::string(entry.name);
            }
        }
        return std::to_string(static_cast<long long>(value));
    }
};

} // namespace vexium
