/*
 * Paints the interface from the draw list that CollectUiDrawList gives, in that list's order.
 * Paint works out each graphic's colour, turns its corners into y-down pixels, sets its clip and
 * hands it to the painter for its type. Shapes queue up in the shared batch, while texts and clip
 * changes act on the renderer directly, so the batch has to be flushed before either or the
 * stacking order breaks. What was painted goes to the journal when that is enabled. The clip and
 * pixel height kept as members belong to the Paint call in progress, and Record and SetClip read
 * them.
 */
#include "engine/desktop/UiPainter.h"

#include "engine/core/World.h"
#include "engine/desktop/LabelFit.h"
#include "engine/desktop/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::desktop {

namespace {

// Both tints multiply the graphic's own colour; the disabled one also halves its alpha.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
// Texts shrink to fit their boxes down to this size and no further.
constexpr int kSmallestTextPixels = 6;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The pie of a radial fill: its centre, the angle it starts from (radians, counter-clockwise from
// +u) and the angle it spans, in the image's own square (u, v in 0..1).
struct Pie {
    Vector2 centre;
    float start = 0.0f;
    float span = 0.0f;
};

// The method picks the centre and the span, the origin picks the side or corner. Methods other
// than the 90 and 180 degree ones are treated as a full turn about the middle.
Pie RadialPie(ImageFillMethod method, int origin) {
    constexpr float kPi = std::numbers::pi_v<float>;
    // Wraps an origin outside 0..3 so that it can index the arrays: 5 becomes 1 and -1 becomes 3.
    const int o = ((origin % 4) + 4) % 4;
    switch (method) {
    case ImageFillMethod::Radial90: {
        // Origins: bottom-left, top-left, top-right, bottom-right corner.
        const std::array<Vector2, 4> corners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        const std::array<float, 4> starts = {0.0f, -0.5f * kPi, kPi, 0.5f * kPi};
        return {corners[static_cast<std::size_t>(o)], starts[static_cast<std::size_t>(o)], 0.5f * kPi};
    }
    case ImageFillMethod::Radial180: {
        // Origins: bottom, left, top, right edge.
        const std::array<Vector2, 4> centres = {{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
        const std::array<float, 4> starts = {0.0f, -0.5f * kPi, kPi, 0.5f * kPi};
        return {centres[static_cast<std::size_t>(o)], starts[static_cast<std::size_t>(o)], kPi};
    }
    default: {
        // Origins: bottom, right, top, left.
        const std::array<float, 4> starts = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
        return {{0.5f, 0.5f}, starts[static_cast<std::size_t>(o)], 2.0f * kPi};
    }
    }
}

// Where a ray from `centre` at `angle` leaves the unit square.
Vector2 ToSquareEdge(Vector2 centre, float angle) {
    // Each axis limits how far the ray may go, and the nearer limit wins. An axis the ray barely
    // moves along is left out, as it would divide by almost zero; the direction has length 1, so
    // at least one axis remains to replace the 1e9. From the middle at 45 degrees both limits are
    // 0.707, which gives the corner (1, 1).
    const Vector2 d{std::cos(angle), std::sin(angle)};
    float t = 1e9f;
    if (d.x > 1e-6f) {
        t = std::min(t, (1.0f - centre.x) / d.x);
    } else if (d.x < -1e-6f) {
        t = std::min(t, -centre.x / d.x);
    }
    if (d.y > 1e-6f) {
        t = std::min(t, (1.0f - centre.y) / d.y);
    } else if (d.y < -1e-6f) {
        t = std::min(t, -centre.y / d.y);
    }
    return centre + d * t;
}

// Where a ray from `centre` at `angle` leaves the circle that fills the unit square, for round
// looks; the centre itself when the ray misses it.
Vector2 ToCircleEdge(Vector2 centre, float angle) {
    // Solves |fromMiddle + d * t| = 0.5 for t and takes the farther solution. From the middle, b =
    // 0 and c = -0.25, so t = 0.5. From the corner (0, 0) at 45 degrees, t = 0.707 + 0.5 = 1.207,
    // the far side of the circle.
    const Vector2 d{std::cos(angle), std::sin(angle)};
    const Vector2 fromMiddle = centre - Vector2{0.5f, 0.5f};
    const float b = fromMiddle.x * d.x + fromMiddle.y * d.y;
    const float c = fromMiddle.SqrMagnitude() - 0.25f;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return centre;
    }
    return centre + d * std::max(0.0f, -b + std::sqrt(discriminant));
}

bool IsRound(const Look* look) {
    return look != nullptr && (look->shape == LookShape::Circle || look->shape == LookShape::Ring);
}

} // namespace

UiPainter::UiPainter(const LookTable& looks, ShapeBatch& batch, TextPainter& text, DrawJournal& journal)
    : looks_(looks), batch_(batch), text_(text), journal_(journal) {}

void UiPainter::Record(DrawnKind kind, const Graphic& graphic, std::string_view text, PixelRect rect,
                       std::optional<PixelRect> box, Color color) {
    // Checked first, so the object's path and the text copy are not built for a disabled journal.
    if (!journal_.Enabled()) {
        return;
    }
    if (clip_) {
        // The clip is y-up from its lower edge and the journal's rectangles are y-down. At a pixel
        // height of 600, a clip with y 100 and height 200 covers rows 300 to 500. The box is
        // recorded uncut.
        rect = rect.Intersection(PixelRect{clip_->x, pixelHeight_ - clip_->y - clip_->height,
                                           clip_->x + clip_->width, pixelHeight_ - clip_->y});
    }
    journal_.Add({kind, ObjectPath(graphic.GetGameObject()), std::string(text), rect, box, color});
}

// Maps (u, v) with the origin at the lower-left corner, u towards the lower-right one and v
// towards the upper-left one. It reads three corners only, so it holds for turned or skewed
// rectangles as long as opposite sides stay parallel.
Vector2 UiPainter::At(const Corners& c, float u, float v) {
    return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
}

void UiPainter::SetClip(SDL_Renderer* renderer, const std::optional<UiRect>& clip) {
    if (clip == clip_) {
        return;
    }
    // Shapes still queued belong under the old clip, so they must reach the renderer before it
    // changes. Graphics that share a clip return above and stay in one batch.
    batch_.Flush(renderer);
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect rect{static_cast<int>(std::floor(clip->x)),
                        static_cast<int>(std::floor(pixelHeight_ - clip->y - clip->height)),
                        static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
    SDL_RenderSetClipRect(renderer, &rect);
}

int UiPainter::Paint(World& world, SDL_Renderer* renderer, float pixelHeight) {
    pixelHeight_ = pixelHeight;
    const std::vector<UiDrawItem> items = CollectUiDrawList(world);
    const UiEventSystem* events = world.FindSystem<UiEventSystem>();
    // Stays null when there is no event system, the pointer is up or nothing was pressed; no
    // graphic then gets the pressed tint.
    const GameObject* held =
        events != nullptr && events->IsPointerDown() ? events->Pointer().pointerPress.Get() : nullptr;
    int drawn = 0;
    for (const UiDrawItem& item : items) {
        Graphic& graphic = *item.graphic;
        Color color = graphic.GetColor();
        color.a *= item.groupAlpha;
        // Only the graphic a Selectable names as its target is tinted, and being disabled takes
        // precedence over being held.
        if (const Selectable* selectable = graphic.GetGameObject().GetComponent<Selectable>();
            selectable != nullptr && selectable->TargetGraphic() == &graphic) {
            if (!selectable->IsInteractable()) {
                color = Multiply(color, kDisabledTint);
            } else if (held == &graphic.GetGameObject()) {
                color = Multiply(color, kPressedTint);
            }
        }
        // A fully transparent graphic is neither painted, recorded nor counted.
        if (color.a <= 0.0f) {
            continue;
        }
        const std::array<Vector3, 4> world4 = graphic.GetRectTransform().WorldCorners();
        Corners corners;
        for (std::size_t i = 0; i < 4; ++i) {
            // World corners are y-up, the renderer's rows run down from the top.
            corners[i] = {world4[i].x, pixelHeight - world4[i].y};
        }
        SetClip(renderer, item.clip);
        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            PaintImage(*image, corners, color, renderer);
        } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
            // Texts get the group's alpha instead of `color`, because their runs carry colours of
            // their own. The tints above therefore do not reach them.
            PaintText(*text, corners, item.groupAlpha, renderer);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
            PaintRawImage(*raw, corners, color);
        } else {
            batch_.Quad(corners[0], corners[1], corners[2], corners[3], color);
            Record(DrawnKind::Image, graphic, {}, PixelRect::Around(corners), std::nullopt, color);
        }
        ++drawn;
    }
    // Leaves the renderer unclipped for whoever draws next and makes clip_ agree with it for the
    // next frame. The flush below is still needed, since SetClip returns early when no clip was
    // set.
    SetClip(renderer, std::nullopt);
    batch_.Flush(renderer);
    return drawn;
}

// A partly filled image, or one without a look, is painted flat by PaintFill and gets no outline
// or label. The others become a full figure, with its label on top.
void UiPainter::PaintImage(const Image& image, const Corners& corners, Color color, SDL_Renderer* renderer) {
    const bool cut = image.Type() == ImageType::Filled && image.FillAmount() < 1.0f;
    const Look* look = image.HasSprite() ? looks_.FindNamed(image.SpriteId(), {}) : nullptr;
    if (cut || look == nullptr) {
        const Color fill = look != nullptr ? Multiply(look->fill, color) : color;
        if (PaintFill(image, corners, fill, IsRound(look))) {
            Record(DrawnKind::Image, image, {}, PixelRect::Around(corners), std::nullopt, fill);
        }
        return;
    }
    Figure figure;
    figure.shape = look->shape;
    figure.centre = At(corners, 0.5f, 0.5f);
    figure.right = (corners[3] - corners[0]) * 0.5f;
    // Half the edge from the lower-left to the upper-left corner; `right` is likewise half the
    // bottom edge, so both run from the centre to a side.
    figure.up = (corners[0] - corners[1]) * -0.5f;
    if (image.PreserveAspect()) {
        // Shortens the longer half axis to match the shorter, which makes the figure square: 80 by
        // 40 pixels has halves of 40 and 20 and ends up 40 by 40. A zero length is left alone, as
        // it would divide by zero.
        const float w = std::sqrt(figure.right.SqrMagnitude());
        const float h = std::sqrt(figure.up.SqrMagnitude());
        const float side = std::min(w, h);
        if (w > 0.0f && h > 0.0f) {
            figure.right = figure.right * (side / w);
            figure.up = figure.up * (side / h);
        }
    }
    figure.fill = TintedFill(*look, color, 0.0f, 1.0f);
    figure.outline = TintedOutline(*look, color, 0.0f, 1.0f);
    figure.outlineWidth = look->outlineWidth;
    const PixelRect painted = figures_.Paint(batch_, figure);
    Record(DrawnKind::Image, image, {}, painted, std::nullopt, figure.fill);
    // A look whose label stands for the object's name shows no label in the interface.
    if (!look->label.empty() && look->label != Look::kNameLabel) {
        LabelRoom room;
        room.smallest = kSmallestLabelPixels;
        // `up` is half the height, so a figure 40 pixels high allows a label of 0.9 * 20 = 18
        // pixels. The outer max keeps the range valid for tiny figures.
        room.largest =
            std::max(kSmallestLabelPixels, static_cast<int>(0.9f * std::sqrt(figure.up.SqrMagnitude())));
        const TextStyle measured{room.largest, true, false};
        // LastOutline describes the figure painted just above, so it must be read before figures_
        // paints another.
        const int pixels = FitLabelInFigure(figures_.LastOutline(), figure.centre,
                                            text_.Measure(look->label, measured), room);
        if (pixels > 0) {
            // The text goes straight to the renderer, so the queued figure has to be drawn first
            // or it would cover its own label.
            batch_.Flush(renderer);
            const TextStyle style{pixels, true, false};
            const Vector2 size = text_.Measure(look->label, style);
            const Vector2 topLeft = figure.centre - size * 0.5f;
            const Color labelColor = look->labelColor.WithAlpha(look->labelColor.a * color.a);
            text_.Draw(renderer, look->label, style, labelColor, topLeft);
            Record(DrawnKind::FigureLabel, image, look->label, PixelRect::FromTopLeft(topLeft, size),
                   PixelRect::Around(figures_.LastOutline()), labelColor);
        }
    }
}

// Images of another type than Filled count as full. Nothing is queued when the result is false,
// and PaintImage then records nothing.
bool UiPainter::PaintFill(const Image& image, const Corners& corners, Color color, bool round) {
    const float amount = image.Type() == ImageType::Filled ? image.FillAmount() : 1.0f;
    if (amount <= 0.0f) {
        return false;
    }
    if (amount >= 1.0f) {
        batch_.Quad(corners[0], corners[1], corners[2], corners[3], color);
        return true;
    }
    switch (image.FillMethod()) {
    case ImageFillMethod::Horizontal: {
        const bool fromLeft = image.FillOrigin() == 0;
        // The bar grows from the side of its origin: an amount of 0.25 covers u from 0 to 0.25
        // from the left, and from 0.75 to 1 from the right.
        const float u0 = fromLeft ? 0.0f : 1.0f - amount;
        const float u1 = fromLeft ? amount : 1.0f;
        batch_.Quad(At(corners, u0, 0), At(corners, u0, 1), At(corners, u1, 1), At(corners, u1, 0), color);
        return true;
    }
    case ImageFillMethod::Vertical: {
        const bool fromBottom = image.FillOrigin() == 0;
        const float v0 = fromBottom ? 0.0f : 1.0f - amount;
        const float v1 = fromBottom ? amount : 1.0f;
        batch_.Quad(At(corners, 0, v0), At(corners, 0, v1), At(corners, 1, v1), At(corners, 1, v0), color);
        return true;
    }
    default:
        break;
    }
    const Pie pie = RadialPie(image.FillMethod(), image.FillOrigin());
    // Clockwise turns the other way round in the y-up square.
    const float direction = image.FillClockwise() ? -1.0f : 1.0f;
    // About 48 steps for a full turn, so a quarter of one takes 12, and at least 2 for a thin
    // slice.
    const int steps = std::max(2, static_cast<int>(std::ceil(48.0f * amount * pie.span / 6.2832f)));
    points_.clear();
    for (int i = 0; i <= steps; ++i) {
        // A full-turn pie that starts at the top (90 degrees) and is a quarter filled clockwise
        // sweeps from 90 down to 0 degrees.
        const float angle =
            pie.start + direction * pie.span * amount * static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 uv = round ? ToCircleEdge(pie.centre, angle) : ToSquareEdge(pie.centre, angle);
        points_.push_back(At(corners, uv.x, uv.y));
    }
    const Vector2 centre = At(corners, pie.centre.x, pie.centre.y);
    // A fan around the pie's centre, one triangle for each step between neighbouring edge points.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        batch_.Triangle(centre, points_[i - 1], points_[i], color);
    }
    return true;
}

void UiPainter::PaintRawImage(const RawImage& image, const Corners& corners, Color color) {
    const Look* look = looks_.FindNamed(image.TextureId(), {});
    const Color fill = look != nullptr ? Multiply(look->fill, color) : color;
    batch_.Quad(corners[0], corners[1], corners[2], corners[3], fill);
    Record(DrawnKind::Image, image, {}, PixelRect::Around(corners), std::nullopt, fill);
}

// Lays the text out in the upright bounds of its corners, shrinks it while it is too large and
// draws it piece by piece, unturned.
void UiPainter::PaintText(const Text& text, const Corners& corners, float alpha, SDL_Renderer* renderer) {
    const float scale = std::abs(text.GetTransform().LossyScale().y);
    // The font size follows the element's scale: size 24 at a scale of 0.5 asks for 12 pixels.
    // Below the painter's minimum nothing is drawn or recorded.
    const int pixels = static_cast<int>(std::lround(text.FontSize() * scale));
    if (pixels < TextPainter::kMinPixels) {
        return;
    }
    std::vector<RichTextRun> runs = text.Runs();
    for (RichTextRun& run : runs) {
        run.color.a *= alpha;
    }
    const float left = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float right = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float top = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const float bottom = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const float width = right - left;
    const float height = bottom - top;
    // A text wraps at its box's width and, when it still does not fit (a long word, too many
    // lines), gets smaller until it does: nothing of it is drawn outside its box.
    TextBlock block = LayOutText(text_, runs, pixels, width);
    for (int size = pixels;
         size > kSmallestTextPixels && (block.width > width + 0.5f || block.Height() > height + 0.5f);) {
        // Takes about a tenth off each round: 40, 36, 32, 28. The loop ends at the first size that
        // fits or at kSmallestTextPixels, and a text that starts at or below that keeps its size.
        // The half pixel of slack stops rounding alone from shrinking a text.
        size = std::max(kSmallestTextPixels, std::min(size - 1, size * 9 / 10));
        block = LayOutText(text_, runs, size, width);
    }
    // The alignment's value counts through three columns and then three rows: 5 gives column 2 and
    // row 1, so the text sits at the right edge, halfway down.
    const int alignment = static_cast<int>(text.Alignment());
    const float horizontal = static_cast<float>(alignment % 3) * 0.5f;
    const float vertical = static_cast<float>(alignment / 3) * 0.5f;
    batch_.Flush(renderer);
    float y = top + vertical * (height - block.Height());
    PixelRect painted;
    for (const TextLine& line : block.lines) {
        const float x = left + horizontal * (width - line.width);
        for (const TextPiece& piece : line.pieces) {
            text_.Draw(renderer, piece.text, piece.style, piece.color, {x + piece.x, y});
            painted =
                painted.United(PixelRect::FromTopLeft({x + piece.x, y}, {piece.width, block.lineHeight}));
        }
        y += block.lineHeight;
    }
    // Without runs there is no first colour to take, so the text's own stands in.
    Record(DrawnKind::Text, text, text.GetText(), painted, PixelRect{left, top, right, bottom},
           runs.empty() ? text.GetColor() : runs.front().color);
}

} // namespace engine::desktop
