#pragma once

#include "core/utilities/JsonEnumField.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Vector.h"
#include "engine/persist/JsonValue.h"

namespace vexium::boss_template {

// A point of a data file: {"x": 1.5, "y": -2}.
inline engine::Vector2 Point(const engine::JsonValue& json) {
    return engine::Vector2{json["x"].Float(), json["y"].Float()};
}

} // namespace vexium::boss_template
