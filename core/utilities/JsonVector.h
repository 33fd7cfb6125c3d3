#pragma once

#include "engine/math/Vector.h"
#include "engine/persist/JsonValue.h"

#include <vector>

namespace vexium {

// A point of a data file written as [x, y]; anything else is refused with the field's place.
inline engine::Vector2 ReadVector2(const engine::JsonValue& json) {
    const std::vector<engine::JsonValue> items = json.Elements();
    if (items.size() != 2) {
        json.Fail("must be [x, y]");
    }
    return {items[0].Float(), items[1].Float()};
}

} // namespace vexium
