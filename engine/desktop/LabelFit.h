#pragma once

#include "engine/math/Vector.h"

#include <span>

namespace engine::desktop {

// Sizes the label a look writes on its figure: the one-line text grows with the figure but stays
// inside the figure's own outline, a padding clear of its edges, so a name never spills out of a
// hexagon or over a diamond's tips. A figure too small for a legible label inside its outline
// takes it inside its square instead: a small icon keeps its code.
struct LabelRoom {
    // Pixels of padding between the text's box and the outline.
    float padding = 2.0f;
    int smallest = 9;
    int largest = 28;
};

// The largest text size (pixels) from `room.smallest` to `room.largest` at which a text whose box
// is `sizeAtLargest` at the largest size, centred on `centre`, fits inside the closed `outline`
// (renderer pixels; a polygon star-shaped round `centre`); 0 when even the smallest does not.
int FitLabel(std::span<const Vector2> outline, Vector2 centre, Vector2 sizeAtLargest, const LabelRoom& room);

// The label's size inside the outline or, when it has no room for the smallest, inside the
// outline's bounding rectangle; 0 when neither has room.
int FitLabelInFigure(std::span<const Vector2> outline, Vector2 centre, Vector2 sizeAtLargest,
                     const LabelRoom& room);

// Whether the axis-aligned box of half extents `half` round `centre` lies inside `outline`: its
// corners inside, and no corner of the outline poking into it (a star's inner corners).
bool BoxInside(std::span<const Vector2> outline, Vector2 centre, Vector2 half);

} // namespace engine::desktop
