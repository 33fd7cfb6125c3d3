#pragma once

#include "engine/core/Object.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputAssetDescription.h"
#include "engine/input/InputControlResolver.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;

// A live input asset: its action maps, bound to the input system's devices, and its control
// schemes. Made by the input system (InputSystem::LoadAsset, AddAsset), which evaluates it every
// frame; its maps start disabled.
class InputActionAsset : public Object {
public:
    // `resolve` finds the controls of each binding path, once, here.
    InputActionAsset(InputAssetDescription description, const InputControlResolver& resolve);
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return maps_; }
    // By name, without case; null when absent.
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or an action name looked up in every map in order; null when absent.
    InputAction* FindAction(std::string_view name) const;
    // Every action of every map, in order.
    std::vector<InputAction*> Actions() const;

    void Enable();
    void Disable();

    const std::vector<InputControlScheme>& ControlSchemes() const { return controlSchemes_; }
    // The scheme's index by name, without case; -1 when absent.
    int FindControlSchemeIndex(std::string_view name) const;

    // Keeps only bindings of one group (a control scheme's binding group); none keeps all.
    void SetBindingMask(std::optional<std::string> group) { bindingMask_ = std::move(group); }
    const std::optional<std::string>& BindingMask() const { return bindingMask_; }
    bool PassesBindingMask(const std::vector<std::string>& groups) const;

    // Limits the asset to the given devices; none lets it read every device.
    void SetDevices(std::optional<std::vector<const InputDevice*>> devices) { devices_ = std::move(devices); }
    bool UsesDevice(const InputDevice& device) const;

private:
    friend class InputSystem;

    void BeginFrame();
    void Evaluate(double time);

    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> controlSchemes_;
    std::optional<std::string> bindingMask_;
    std::optional<std::vector<const InputDevice*>> devices_;
};

} // namespace engine
