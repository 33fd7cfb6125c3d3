#include "engine/input/InputActionMap.h"

#include "engine/input/InputNames.h"

#include <algorithm>

namespace engine {

InputActionMap::InputActionMap(InputActionAsset& asset, InputActionMapDescription description)
    : asset_(&asset), name_(std::move(description.name)), id_(std::move(description.id)) {
    for (InputActionDescription& action : description.actions) {
        actions_.push_back(std::make_unique<InputAction>(*this, std::move(action)));
    }
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& action : actions_) {
        if (EqualsNoCase(action->Name(), name)) {
            return action.get();
        }
    }
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& action : actions_) {
        action->Enable();
    }
}

void InputActionMap::Disable() {
    for (const auto& action : actions_) {
        action->Disable();
    }
}

bool InputActionMap::Enabled() const {
    return std::any_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->Enabled(); });
}

} // namespace engine
