#pragma once

#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/Look.h"
#include "engine/desktop/ShapeBatch.h"

#include <vector>

namespace engine::desktop {

// One figure as it lands on the screen: its centre and the half-extent axes in renderer pixels
// (`right` is half the figure's width along its own x, `up` half its height), and its colours
// after tint, flash and fade.
struct Figure {
    LookShape shape = LookShape::Box;
    Vector2 centre;
    Vector2 right;
    Vector2 up;
    Color fill;
    Color outline;
    float outlineWidth = 0.0f;
    Color glow = Color::Clear();
};

// The figure's outline in renderer pixels, as a closed polygon round its centre.
void FigureOutline(const Figure& figure, std::vector<Vector2>& out);

// Puts figures into the batch: fill, outline band, and a soft glow band around them.
class FigurePainter {
public:
    // Returns the rectangle it painted, glow included.
    PixelRect Paint(ShapeBatch& batch, const Figure& figure);
    // The outline of the figure painted last, in renderer pixels.
    const std::vector<Vector2>& LastOutline() const { return outer_; }

private:
    std::vector<Vector2> outer_;
    std::vector<Vector2> inner_;
};

// The figure's colours for a look, a renderer tint, a whitening flash (0..1) and a fade (alpha
// factor).
Color TintedFill(const Look& look, Color tint, float flash, float fade);
Color TintedOutline(const Look& look, Color tint, float flash, float fade);

} // namespace engine::desktop
