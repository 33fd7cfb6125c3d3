#pragma once

#include "engine/input/InputAssetDescription.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct InputAssetParseResult {
    std::optional<InputAssetDescription> asset;
    // Empty on success; otherwise where in the asset the problem is and what it is.
    std::string error;

    bool Ok() const { return asset.has_value(); }
};

// Reads an input asset from JSON. The format (keys are case-sensitive; any key not listed is an
// error, so a misspelt one is caught; names compare without case):
//
//   { "name": "Controls",                          optional
//     "maps": [ {                                   required, may be empty
//         "name": "Player", "id": "...",            name required and unique in the asset
//         "actions": [ {                            required, may be empty
//             "name": "Move", "id": "...",          name required and unique in the map
//             "type": "Value",                      required: Value, Button or PassThrough
//             "expectedControlType": "Vector2",     optional
//             "initialStateCheck": true,            optional, default false
//             "interactions": "Press(behavior=2)",  optional: for bindings without their own
//             "processors": "NormalizeVector2",     optional: after each binding's own
//             "bindings": [                         optional
//               { "path": "<Gamepad>/leftStick", "groups": ";Gamepad" },
//               { "name": "WASD", "composite": "2DVector(mode=DigitalNormalized)",
//                 "parts": { "up": ["<Keyboard>/w", "<Keyboard>/upArrow"],
//                            "down": { "path": "<Keyboard>/s", "groups": "Keyboard&Mouse" },
//                            "left": "<Keyboard>/a", "right": "<Keyboard>/d" },
//                 "groups": "Keyboard&Mouse" } ] } ] } ],
//     "controlSchemes": [                           optional
//       { "name": "Keyboard&Mouse", "bindingGroup": "Keyboard&Mouse",
//         "devices": ["<Keyboard>", { "path": "<Mouse>", "optional": false }] } ] }
//
// A binding has either "path" or "composite" with "parts"; both take "name", "id", "groups",
// "interactions" and "processors". A part is a path, an object {"path", "id", "groups", "processors"},
// or a list of those; a part without groups takes its composite's. "groups" is a text of names
// separated by ';' or a list of names. Interactions and processors are texts of entries
// separated by ',' or ';' (see PressInteraction and InputProcessor); composites are described in
// InputComposite, binding paths in InputBindingPath.
InputAssetParseResult ParseInputAsset(std::string_view json);

} // namespace engine
