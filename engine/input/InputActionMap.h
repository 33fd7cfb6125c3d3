#pragma once

#include "engine/core/Object.h"
#include "engine/input/InputAction.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputActionAsset;

// A named set of actions enabled and disabled together ("Player", "UI").
class InputActionMap : public Object {
public:
    InputActionMap(InputActionAsset& asset, InputActionMapDescription description);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Id() const { return id_; }
    InputActionAsset& Asset() const { return *asset_; }
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }
    // By name, without case; null when the map has none.
    InputAction* FindAction(std::string_view name) const;

    void Enable();
    void Disable();
    // Whether any of its actions is enabled.
    bool Enabled() const;

private:
    InputActionAsset* asset_;
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

} // namespace engine
