#pragma once

#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/FigurePainter.h"
#include "engine/desktop/LookTable.h"
#include "engine/desktop/ShapeBatch.h"
#include "engine/desktop/TextPainter.h"
#include "engine/ui/UiRect.h"

#include <SDL.h>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Graphic;
class Image;
class RawImage;
class Text;
class World;
struct UiDrawItem;
} // namespace engine

namespace engine::desktop {

// Draws the interface over the world: every visible graphic of the canvases back to front, in
// the screen pixels the canvases' scalers laid them out for. Images are their rectangles in their
// colour (or the figure of their sprite's look), cut to their fill amount; texts keep their rich
// colours; canvas groups fade whole subtrees; masks clip; a button's graphic darkens while it is
// held and greys out while it cannot be used.
class UiPainter {
public:
    UiPainter(const LookTable& looks, ShapeBatch& batch, TextPainter& text, DrawJournal& journal);

    // Returns the number of graphics drawn.
    int Paint(World& world, SDL_Renderer* renderer, float pixelHeight);

private:
    // The element's corners in renderer pixels: lower-left, upper-left, upper-right, lower-right.
    using Corners = std::array<Vector2, 4>;

    void SetClip(SDL_Renderer* renderer, const std::optional<UiRect>& clip);
    void PaintImage(const Image& image, const Corners& corners, Color color, SDL_Renderer* renderer);
    void PaintRawImage(const RawImage& image, const Corners& corners, Color color);
    void PaintText(const Text& text, const Corners& corners, float alpha, SDL_Renderer* renderer);
    // The filled part of an image: a bar, or a pie that ends at the image's edge (its circle for a
    // round look). False when nothing of it is filled.
    bool PaintFill(const Image& image, const Corners& corners, Color color, bool round);
    // A journal entry for what the graphic drew, cut to the clip.
    void Record(DrawnKind kind, const Graphic& graphic, std::string_view text, PixelRect rect,
                std::optional<PixelRect> box, Color color);
    static Vector2 At(const Corners& corners, float u, float v);

    const LookTable& looks_;
    ShapeBatch& batch_;
    TextPainter& text_;
    DrawJournal& journal_;
    FigurePainter figures_;
    std::vector<Vector2> points_;
    std::optional<UiRect> clip_;
    float pixelHeight_ = 0.0f;
};

} // namespace engine::desktop
