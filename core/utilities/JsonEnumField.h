#pragma once

#include "core/utilities/EnumExtensions.h"
#include "engine/persist/JsonValue.h"

#include <string>

namespace vexium {

// The enumeration value that a data file's field names. A name the enumeration does not have is an
// error of that field, listing the names it could be.
template <class T>
requires requires {
    EnumNames<T>::entries;
}
T JsonEnumField(const engine::JsonValue& field) {
    const std::string name = field.String();
    std::string names;
    for (const EnumNameEntry<T>& entry : EnumNames<T>::entries) {
        if (entry.name == name) {
            return entry.value;
        }
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    }
    field.Fail("\"" + name + "\" is none of " + names);
}

} // namespace vexium
