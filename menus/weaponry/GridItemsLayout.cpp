/*
 * Places grid items by their index and then restacks the column that holds the grid. The two steps
 * are linked by height: a grid gets its new height first, because the stacking reads it to place
 * whatever follows.
 */
#include "menus/weaponry/GridItemsLayout.h"

#include "engine/ui/RectTransform.h"

namespace vexium {

void LayOutGridItems(engine::GameObject& position, const std::vector<engine::GameObject*>& items,
                     engine::Vector2 cellSize, int columns) {
    // Keeps the modulo and divisions below from dividing by zero.
    const int perRow = columns > 0 ? columns : 1;
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        engine::RectTransform& rect = engine::EnsureRectTransform(*items[static_cast<std::size_t>(i)]);
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.SetPivot({0.5f, 0.5f});
        // The half cell is there because the pivot is the item's centre. With cells of 200 by 100
        // in 3 columns, item 4 lands in column 1 of row 1, at (300, -150).
        rect.SetAnchoredPosition({cellSize.x * (static_cast<float>(i % perRow) + 0.5f),
                                  -cellSize.y * (static_cast<float>(i / perRow) + 0.5f)});
    }
    // Rounds up, so 7 items in 3 columns make 3 rows; no items make a height of 0.
    const int rows = (count + perRow - 1) / perRow;
    engine::EnsureRectTransform(position).SetSizeWithCurrentAnchors(engine::RectAxis::Vertical,
                                                                    cellSize.y * static_cast<float>(rows));
    StackGridsColumn(position);
}

void StackGridsColumn(engine::GameObject& grid) {
    engine::Transform* const parent = grid.GetTransform().Parent();
    if (parent == nullptr) {
        return;
    }
    float top = 0.0f;
    for (engine::Transform* const child : parent->Children()) {
        engine::GameObject& part = child->GetGameObject();
        // Hidden parts take no room, so the ones below move up.
        if (!part.ActiveSelf()) {
            continue;
        }
        engine::RectTransform& rect = engine::EnsureRectTransform(part);
        // With both vertical anchors at the top edge, SizeDelta().y is the part's own height.
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetAnchoredPosition({0.0f, -top});
        // Parts 100 and 300 tall start at 0 and -120 and give a column height of 440, the last
        // spacing included.
        top += rect.SizeDelta().y + kGridsColumnSpacing;
    }
    engine::EnsureRectTransform(parent->GetGameObject())
        .SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, top);
}

} // namespace vexium
