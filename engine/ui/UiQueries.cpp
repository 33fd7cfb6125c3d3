#include "engine/ui/UiQueries.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
template <class T> T* FindInteractable(World& world, std::string_view name) {
    for (T* element : world.FindObjectsOfType<T>()) {
        if (element->GetGameObject().Name() == name && element->IsInteractable()) {
            return element;
        }
    }
    return nullptr;
}
} // namespace

GameObject& CreateUiObject(World& world, std::string name, Transform* parent) {
    GameObject& object = world.CreateGameObject(std::move(name), parent);
    // A fresh element sits at its anchors, whatever its parent's pivot.
    EnsureRectTransform(object).SetAnchoredPosition(Vector2::Zero());
    return object;
}

bool ClickButton(World& world, std::string_view objectName) {
    Button* button = FindInteractable<Button>(world, objectName);
    return button != nullptr && button->Click();
}

bool ClickToggle(World& world, std::string_view objectName) {
    Toggle* toggle = FindInteractable<Toggle>(world, objectName);
    return toggle != nullptr && toggle->Click();
}

std::optional<Vector2> ScreenCenterOf(World& world, std::string_view objectName) {
    RectTransform* rect = FindUi<RectTransform>(world, objectName);
    if (rect == nullptr) {
        return std::nullopt;
    }
    return rect->ScreenRect().Center();
}

} // namespace engine
