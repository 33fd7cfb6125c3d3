#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Finding and operating interface elements by object name, for tests and scripted input.

// A new object with a RectTransform (default anchors and size, anchored position 0), under
// `parent` when given.
GameObject& CreateUiObject(World& world, std::string name, Transform* parent = nullptr);

// The T on the first object of that name (active in the hierarchy unless includeInactive).
template <class T> T* FindUi(World& world, std::string_view name, bool includeInactive = false) {
    for (T* found : world.FindObjectsOfType<T>(true)) {
        const GameObject& object = found->GetGameObject();
        if (object.Name() == name && (includeInactive || object.ActiveInHierarchy())) {
            return found;
        }
    }
    return nullptr;
}

// Clicks the Button of the first active object of that name whose button is interactable; false
// when there is none. The click runs the button's listeners as a tap on it would.
bool ClickButton(World& world, std::string_view objectName);
// The same for a Toggle: flips it and runs its listeners.
bool ClickToggle(World& world, std::string_view objectName);
// The centre of the named active element on the screen, in pixels.
std::optional<Vector2> ScreenCenterOf(World& world, std::string_view objectName);

} // namespace engine
