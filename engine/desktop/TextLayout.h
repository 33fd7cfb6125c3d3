#pragma once

#include "engine/desktop/TextPainter.h"
#include "engine/math/Color.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace engine::desktop {

// A label that would come out smaller than this many pixels is not drawn: it could not be read.
inline constexpr int kSmallestLabelPixels = 9;

// One stretch of one line, in one style.
struct TextPiece {
    std::string text;
    TextStyle style;
    Color color;
    float x = 0.0f; // from the line's left edge
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float lineHeight = 0.0f;
    float width = 0.0f; // the widest line
    float Height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// Lays styled runs out in lines: a newline breaks the line, and with a width above 0 lines also
// break at spaces before they grow wider than it (a single word wider than the box stays whole).
TextBlock LayOutText(TextPainter& painter, const std::vector<RichTextRun>& runs, int pixels, float wrapWidth);

// Where a block's lines go inside a box: 0 left/top, 0.5 centre, 1 right/bottom.
struct TextPlacement {
    float horizontal = 0.0f;
    float vertical = 0.0f;
};

} // namespace engine::desktop
