#pragma once

#include "engine/input/InputBinding.h"

#include <string>
#include <vector>

namespace engine {

enum class InputActionType {
    // A continuous value (a stick, a position): started and performed when it leaves zero,
    // performed on each change, canceled when back at zero.
    Value,
    // A press: started and performed when pressed, canceled when released.
    Button,
    // Every change of any bound control is performed, with no started or canceled.
    PassThrough,
};

struct InputActionDescription {
    std::string name;
    std::string id;
    InputActionType type = InputActionType::Value;
    // What the action's value is meant to be ("Vector2", "Button", "Axis"); informative only.
    std::string expectedControlType;
    // Whether controls already actuated when the action is enabled count at once. Value actions
    // always do.
    bool initialStateCheck = false;
    std::vector<InputBinding> bindings;
};

struct InputActionMapDescription {
    std::string name;
    std::string id;
    std::vector<InputActionDescription> actions;
};

struct InputControlSchemeDevice {
    // As written ("<Keyboard>").
    std::string path;
    // The layout in lower case ("keyboard").
    std::string layout;
    bool optional = false;
};

struct InputControlScheme {
    std::string name;
    // The binding group its bindings carry; the scheme's name unless the asset says otherwise.
    std::string bindingGroup;
    std::vector<InputControlSchemeDevice> devices;
};

// An input asset as written: its action maps with their actions and bindings, and its control
// schemes. Built from JSON by ParseInputAsset; the input system makes a live asset of it.
struct InputAssetDescription {
    std::string name;
    std::vector<InputActionMapDescription> maps;
    std::vector<InputControlScheme> controlSchemes;
};

} // namespace engine
