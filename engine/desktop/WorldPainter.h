#pragma once

#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/FigurePainter.h"
#include "engine/desktop/LookTable.h"
#include "engine/desktop/ShapeBatch.h"
#include "engine/desktop/TextPainter.h"
#include "engine/math/Vector.h"

#include <SDL.h>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Camera;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
class TrailRenderer;
class World;
} // namespace engine

namespace engine::desktop {

// What one camera pass drew, for the frame statistics and the tests.
struct WorldPassStats {
    int considered = 0; // renderers on the registry
    int drawn = 0;      // of those, inside the view
};

// Draws what one camera sees of the world: sprites as the figures of their looks, trails as
// strokes, particles as dots and world texts, back to front by sorting layer, sorting group and
// order. Renderers outside the camera's view are skipped before any drawing work.
class WorldPainter {
public:
    WorldPainter(const LookTable& looks, ShapeBatch& batch, TextPainter& text, DrawJournal& journal);

    // `pixelHeight` is the renderer's height, to turn the engine's y-up pixels into y-down ones.
    WorldPassStats Paint(World& world, const Camera& camera, SDL_Renderer* renderer, float pixelHeight);

private:
    enum class Kind : std::uint8_t { Sprite, Trail, Particles, Text };
    struct Item {
        int layer = 0;
        int order = 0;
        std::uintptr_t group = 0;
        int innerLayer = 0;
        int innerOrder = 0;
        std::uint64_t sequence = 0;
        Kind kind = Kind::Sprite;
        const void* renderer = nullptr;
    };
    struct Label {
        std::string text;
        Vector2 centre;
        int pixels = 0;
        Color color;
        // For the journal: whose label it is and the figure it must keep inside.
        std::string path;
        PixelRect box;
    };

    Vector2 ToPixels(Vector3 world) const;
    template <class R> Item MakeItem(const R& renderer, Kind kind, std::uint64_t sequence) const;
    void PaintSprite(const SpriteRenderer& sprite);
    void PaintTrail(const TrailRenderer& trail);
    void PaintParticles(const ParticleSystem& particles, double now);
    void PaintText(const TextMesh& text, SDL_Renderer* renderer);
    void PaintLabels(SDL_Renderer* renderer);

    const LookTable& looks_;
    ShapeBatch& batch_;
    TextPainter& text_;
    DrawJournal& journal_;
    FigurePainter figures_;
    std::vector<Item> items_;
    std::vector<Label> labels_;
    const Camera* camera_ = nullptr;
    float pixelHeight_ = 0.0f;
    float pixelsPerUnit_ = 1.0f;
};

} // namespace engine::desktop
