#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The pieces of a boss fence: its four sides and its corner posts.
enum class FencePart { Bottom = 0, Top = 1, Left = 2, Right = 3, Corners = 4 };

// The corners of a fence rectangle.
enum class RectangleCorner { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };

template <> struct EnumNames<FencePart> {
    static constexpr EnumNameEntry<FencePart> entries[] = {{FencePart::Bottom, "Bottom"},
                                                           {FencePart::Top, "Top"},
                                                           {FencePart::Left, "Left"},
                                                           {FencePart::Right, "Right"},
                                                           {FencePart::Corners, "Corners"}};
};

} // namespace vexium
