#pragma once

#include "core/utilities/JsonEnumField.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Vector.h"
#include "engine/persist/JsonValue.h"

namespace vexium::boss_template {

// A point of a data file: {"x": 1.5, "y": -2}.
inline engine::Vector2 Point(const engine::JsonValue& json) {
    return engine::Vector2{json["x"].Float(), json["y"].Float()};
}

inline engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
}

} // namespace vexium::boss_template
