#include "engine/input/InputActionAsset.h"

#include "engine/input/InputNames.h"

#include <algorithm>

namespace engine {

InputActionAsset::InputActionAsset(InputAssetDescription description, const InputControlResolver& resolve)
    : name_(std::move(description.name)), controlSchemes_(std::move(description.controlSchemes)) {
    for (InputActionMapDescription& map : description.maps) {
        maps_.push_back(std::make_unique<InputActionMap>(*this, std::move(map)));
    }
    for (InputAction* action : Actions()) {
        action->Resolve(resolve);
    }
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& map : maps_) {
        if (EqualsNoCase(map->Name(), name)) {
            return map.get();
        }
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view name) const {
    if (const auto slash = name.find('/'); slash != std::string_view::npos) {
        const InputActionMap* map = FindActionMap(name.substr(0, slash));
        return map != nullptr ? map->FindAction(name.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : maps_) {
        if (InputAction* action = map->FindAction(name)) {
            return action;
        }
    }
    return nullptr;
}

std::vector<InputAction*> InputActionAsset::Actions() const {
    std::vector<InputAction*> out;
    for (const auto& map : maps_) {
        for (const auto& action : map->Actions()) {
            out.push_back(action.get());
        }
    }
    return out;
}

void InputActionAsset::Enable() {
    for (const auto& map : maps_) {
        map->Enable();
    }
}

void InputActionAsset::Disable() {
    for (const auto& map : maps_) {
        map->Disable();
    }
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < controlSchemes_.size(); ++i) {
        if (EqualsNoCase(controlSchemes_[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool InputActionAsset::PassesBindingMask(const std::vector<std::string>& groups) const {
    if (!bindingMask_) {
        return true;
    }
    return std::any_of(groups.begin(), groups.end(),
                       [this](const std::string& g) { return EqualsNoCase(g, *bindingMask_); });
}

bool InputActionAsset::UsesDevice(const InputDevice& device) const {
    return !devices_ || std::find(devices_->begin(), devices_->end(), &device) != devices_->end();
}

void InputActionAsset::BeginFrame() {
    for (InputAction* action : Actions()) {
        action->BeginFrame();
    }
}

void InputActionAsset::Evaluate(double time) {
    // By index: a listener may enable or disable maps while the asset is evaluated.
    for (std::size_t m = 0; m < maps_.size(); ++m) {
        const auto& actions = maps_[m]->Actions();
        for (std::size_t a = 0; a < actions.size(); ++a) {
            actions[a]->Evaluate(time);
        }
    }
}

} // namespace engine
