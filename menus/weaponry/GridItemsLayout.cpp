#include "menus/weaponry/GridItemsLayout.h"

#include "engine/ui/RectTransform.h"

namespace vexium {

void LayOutGridItems(engine::GameObject& position, const std::vector<engine::GameObject*>& items,
                     engine::Vector2 cellSize, int columns) {
    const int perRow = columns > 0 ? columns : 1;
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        engine::RectTransform& rect = engine::EnsureRectTransform(*items[static_cast<std::size_t>(i)]);
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({cellSize.x * (static_cast<float>(i % perRow) + 0.5f),
                                  -cellSize.y * (static_cast<float>(i / perRow) + 0.5f)});
    }
    const int rows = (count + perRow - 1) / perRow;
    engine::EnsureRectTransform(position).SetSizeWithCurrentAnchors(engine::RectAxis::Vertical,
                                                                    cellSize.y * static_cast<float>(rows));
}

} // namespace vexium
