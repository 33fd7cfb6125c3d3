#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace vexium {

// A new, empty child object of `parent`.
inline engine::GameObject& CreateChild(engine::GameObject& parent, const char* name) {
    return parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
}

// Destroys every child of an object the scene may already have destroyed, the last child first.
inline void DestroyChildren(const engine::Ref<engine::GameObject>& parent) {
    if (engine::GameObject* const live = parent.Get()) {
        const std::vector<engine::Transform*> children = live->GetTransform().Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            live->GetWorld().Destroy((*child)->GetGameObject());
        }
    }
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
