#pragma once

#include "engine/input/InputBindingPath.h"
#include "engine/input/InputControlRef.h"

#include <functional>
#include <vector>

namespace engine {

// Finds the controls a binding path reads (the input system answers from its devices).
using InputControlResolver = std::function<std::vector<InputControlRef>(const InputBindingPath&)>;

} // namespace engine
