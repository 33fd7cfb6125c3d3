#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace vexium {

// A new, empty child object of `parent`.
inline engine::GameObject& CreateChild(engine::GameObject& parent, const char* name) {
    return parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
}

// Shows or hides an object the screen may already have destroyed.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* const live = object.Get()) {
        live->SetActive(shown);
    }
}

// Sets the text of a label the screen may already have destroyed.
inline void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* const live = label.Get()) {
        live->SetText(std::move(text));
    }
}

} // namespace vexium
