#pragma once

#include "engine/input/InputBindingPath.h"
#include "engine/input/InputComposite.h"
#include "engine/input/InputProcessor.h"
#include "engine/input/PressInteraction.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One path a binding, or a part of a composite, reads from.
struct InputBindingSource {
    // As written in the asset.
    std::string path;
    InputBindingPath parsed;
    // The control-scheme groups it belongs to (a binding mask keeps only those of one group).
    std::vector<std::string> groups;
    // Applied to what the path reads, before the composite (for a part) sees it.
    std::vector<InputProcessor> processors;
};

struct InputCompositePart {
    // The part's name as written ("up").
    std::string name;
    // Its index in the composite.
    std::size_t index = 0;
    std::string id;
    InputBindingSource source;
};

// A binding of an action: a path, or a composite made of parts.
struct InputBinding {
    std::string name;
    std::string id;
    // Set for a composite; `source` is then unused.
    std::optional<InputComposite> composite;
    // The composite as written ("2DVector(mode=Analog)").
    std::string compositeText;
    InputBindingSource source;
    std::vector<InputCompositePart> parts;
    std::optional<PressInteraction> press;
    // Applied to the binding's value (a composite's combined value), then the action's own.
    std::vector<InputProcessor> processors;

    bool IsComposite() const { return composite.has_value(); }
};

} // namespace engine
