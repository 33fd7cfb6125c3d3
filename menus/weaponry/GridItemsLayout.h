#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

#include <vector>

namespace vexium {

// Stands a grid's new items in rows of `columns` from the top left of their parent, one cell each,
// and makes the parent as tall as its rows, so the page's column of grids follows.
void LayOutGridItems(engine::GameObject& position, const std::vector<engine::GameObject*>& items,
                     engine::Vector2 cellSize, int columns);

} // namespace vexium
