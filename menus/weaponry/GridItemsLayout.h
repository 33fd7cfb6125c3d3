#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

#include <vector>

namespace vexium {

inline constexpr float kGridsColumnSpacing = 20.0f;

// Stands a grid's new items in rows of `columns` from the top left of their parent, one cell each,
// makes the parent as tall as its rows and stacks the page's column of grids again.
void LayOutGridItems(engine::GameObject& position, const std::vector<engine::GameObject*>& items,
                     engine::Vector2 cellSize, int columns);
// Stands the shown parts of the column that holds `grid` (the grids and their titles) one under the
// other from its top, in their order, and makes the column as tall as they are.
void StackGridsColumn(engine::GameObject& grid);

} // namespace vexium
