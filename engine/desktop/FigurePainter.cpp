/*
 * Turns a figure into coloured bands and fans in a shape batch. FigureOutline places the shape's
 * points on the screen, and Paint derives the halo, the ring's hole and the inner edge of the
 * outline band from those points, one for one and in the same order. The glow goes in first, then
 * the fill, then the outline. The two colour functions work out the tinted colours separately and
 * touch no painter state.
 */
#include "engine/desktop/FigurePainter.h"

#include "engine/desktop/ShapeOutline.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {

namespace {

constexpr float kRingHole = 0.55f;  // the hole's size against the ring's
constexpr float kGlowWidth = 0.35f; // of the figure's smaller half-extent

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Each point moved towards the centre by `pixels` (never past it).
void Inset(const std::vector<Vector2>& from, Vector2 centre, float pixels, std::vector<Vector2>& out) {
    out.clear();
    for (const Vector2& p : from) {
        const Vector2 d = p - centre;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // A point 10 pixels out with an inset of 2 keeps 0.8 of its distance and lands 8 out. A
        // point practically at the centre goes onto it, which avoids dividing by zero.
        const float keep = length > 1e-3f ? std::max(0.0f, 1.0f - pixels / length) : 0.0f;
        out.push_back(centre + d * keep);
    }
}

} // namespace

// The white has the same alpha as the tinted fill, so a flash changes the colour but not the
// opacity; only the fade lowers that.
Color TintedFill(const Look& look, Color tint, float flash, float fade) {
    Color c = Color::Lerp(Multiply(look.fill, tint), Color::White().WithAlpha(look.fill.a * tint.a),
                          std::clamp(flash, 0.0f, 1.0f));
    c.a *= std::clamp(fade, 0.0f, 1.0f);
    return c;
}

Color TintedOutline(const Look& look, Color tint, float flash, float fade) {
    Color c =
        Color::Lerp(look.outline, Color::White().WithAlpha(look.outline.a), std::clamp(flash, 0.0f, 1.0f));
    // Only the tint's alpha reaches the outline; its colour does not.
    c.a *= tint.a * std::clamp(fade, 0.0f, 1.0f);
    return c;
}

void FigureOutline(const Figure& figure, std::vector<Vector2>& out) {
    out.clear();
    for (const Vector2& p : ShapeOutline(figure.shape)) {
        // The axes are half-extents, hence the doubling: a shape point at x = 0.5 lands exactly
        // one `right` from the centre.
        out.push_back(figure.centre + figure.right * (2.0f * p.x) + figure.up * (2.0f * p.y));
    }
}

PixelRect FigurePainter::Paint(ShapeBatch& batch, const Figure& figure) {
    FigureOutline(figure, outer_);
    const float halfRight = std::sqrt(figure.right.SqrMagnitude());
    const float halfUp = std::sqrt(figure.up.SqrMagnitude());
    const float smaller = std::min(halfRight, halfUp);

    PixelRect painted = PixelRect::Around(outer_);
    if (figure.glow.a > 0.0f) {
        // A band just outside the figure, fading outwards.
        std::vector<Vector2> halo;
        // From a half-extent of one pixel upwards this is 1.35. Below that the halo shrinks
        // towards the figure: 0.5 gives 1.175.
        const float grow = 1.0f + kGlowWidth * smaller / std::max(smaller, 1.0f);
        for (const Vector2& p : outer_) {
            halo.push_back(figure.centre + (p - figure.centre) * grow);
        }
        batch.Band(halo, outer_, figure.glow.WithAlpha(figure.glow.a * 0.55f));
        painted = PixelRect::Around(halo);
    }
    if (figure.shape == LookShape::Ring) {
        std::vector<Vector2> hole;
        for (const Vector2& p : outer_) {
            // An outline point 20 pixels from the centre gets its hole point at 11, leaving 9
            // pixels of ring.
            hole.push_back(figure.centre + (p - figure.centre) * kRingHole);
        }
        batch.Band(outer_, hole, figure.fill);
        if (figure.outlineWidth > 0.0f && smaller > 4.0f) {
            Inset(outer_, figure.centre, figure.outlineWidth, inner_);
            batch.Band(outer_, inner_, figure.outline);
        }
        return painted;
    }
    batch.Fan(figure.centre, outer_, figure.fill);
    // Skips the outline when it would swallow the fill: a width of 3 needs a smaller half-extent
    // above 6.
    if (figure.outlineWidth > 0.0f && smaller > 2.0f * figure.outlineWidth) {
        Inset(outer_, figure.centre, figure.outlineWidth, inner_);
        batch.Band(outer_, inner_, figure.outline);
    }
    return painted;
}

} // namespace engine::desktop
