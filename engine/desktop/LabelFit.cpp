/*
 * Finds the largest text size whose padded box fits inside a polygon. FitLabel scales one measured
 * box down to each size it tries and asks BoxInside, which tests the box's corners against the
 * outline and the outline's points against the box. FitLabelInFigure falls back to the bounding
 * rectangle when the outline itself has no room.
 */
#include "engine/desktop/LabelFit.h"

#include "engine/desktop/DrawJournal.h"

#include <array>
#include <cmath>

namespace engine::desktop {

namespace {

// Even-odd rule: a point on an edge may count either way, which the padding makes harmless.
bool PointInside(std::span<const Vector2> outline, Vector2 p) {
    bool inside = false;
    // `j` trails `i` and starts at the last point, so the closing edge is tested too.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[j];
        // Counts the edges crossed going right from `p`. The first test drops level edges, so the
        // division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace

bool BoxInside(std::span<const Vector2> outline, Vector2 centre, Vector2 half) {
    if (outline.size() < 3) {
        return false;
    }
    const std::array<Vector2, 4> corners = {{{centre.x - half.x, centre.y - half.y},
                                             {centre.x + half.x, centre.y - half.y},
                                             {centre.x + half.x, centre.y + half.y},
                                             {centre.x - half.x, centre.y + half.y}}};
    for (const Vector2& corner : corners) {
        if (!PointInside(outline, corner)) {
            return false;
        }
    }
    // Four inside corners are not enough for a notched outline. With a half size of 10 by 5 round
    // the origin, a point at (0, 4) refuses the box, while one at (0, 5) only touches it and
    // passes.
    for (const Vector2& p : outline) {
        if (std::abs(p.x - centre.x) < half.x && std::abs(p.y - centre.y) < half.y) {
            return false;
        }
    }
    return true;
}

int FitLabel(std::span<const Vector2> outline, Vector2 centre, Vector2 sizeAtLargest, const LabelRoom& room) {
    if (room.largest < room.smallest || room.largest <= 0 || sizeAtLargest.x <= 0.0f ||
        sizeAtLargest.y <= 0.0f) {
        return 0;
    }
    // The text is not measured again. A 56 by 28 box at size 28 with padding 2 becomes half
    // extents of 16 by 9 at size 14.
    const auto fits = [&](int pixels) {
        const float scale = static_cast<float>(pixels) / static_cast<float>(room.largest);
        const Vector2 half{0.5f * sizeAtLargest.x * scale + room.padding,
                           0.5f * sizeAtLargest.y * scale + room.padding};
        return BoxInside(outline, centre, half);
    };
    if (!fits(room.smallest)) {
        return 0;
    }
    // The box grows with the size, so the sizes that fit are the ones up to some size.
    int low = room.smallest;
    int high = room.largest;
    // `low` is always a size that fits. The middle rounds up because with 18 and 19 left, rounding
    // down would try 18 again and never end.
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

int FitLabelInFigure(std::span<const Vector2> outline, Vector2 centre, Vector2 sizeAtLargest,
                     const LabelRoom& room) {
    if (const int inside = FitLabel(outline, centre, sizeAtLargest, room); inside > 0) {
        return inside;
    }
    // The label stays on `centre`, so where that is not the rectangle's middle, the nearer side
    // sets the limit.
    const PixelRect bounds = PixelRect::Around(outline);
    const std::array<Vector2, 4> square = {{{bounds.left, bounds.top},
                                            {bounds.right, bounds.top},
                                            {bounds.right, bounds.bottom},
                                            {bounds.left, bounds.bottom}}};
    return FitLabel(square, centre, sizeAtLargest, room);
}

} // namespace engine::desktop
