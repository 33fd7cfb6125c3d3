#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <SDL.h>
#include <span>
#include <vector>

namespace engine::desktop {

// Untextured triangles gathered in drawing order and sent to the renderer in one call, so a frame
// of many figures costs a few draw calls. Points are in the renderer's pixels (y down). Anything
// drawn another way (text, a change of clip) flushes first to keep the order.
class ShapeBatch {
public:
    // A polygon filled as a fan from `centre`.
    void Fan(Vector2 centre, std::span<const Vector2> points, Color color);
    // The band between two closed outlines of the same point count (an outline's stroke, a ring).
    void Band(std::span<const Vector2> outer, std::span<const Vector2> inner, Color color);
    // A thick segment whose width and colour run from `a` to `b`.
    void Segment(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA, Color colorB);
    // A filled disc.
    void Dot(Vector2 centre, float radius, Color color);
    void Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color);
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color color);

    void Flush(SDL_Renderer* renderer);
    std::size_t PendingVertices() const { return vertices_.size(); }
    // Draw calls made since the last reset, for the frame statistics.
    int DrawCalls() const { return drawCalls_; }
    void ResetStatistics() { drawCalls_ = 0; }

private:
    void Vertex(Vector2 p, Color color);

    std::vector<SDL_Vertex> vertices_;
    // 0, 1, 2, ...: every triangle names its own three vertices (see Flush).
    std::vector<int> indices_;
    std::vector<Vector2> scratch_;
    int drawCalls_ = 0;
};

// A colour as the renderer's bytes.
SDL_Color ToSdl(Color color);

} // namespace engine::desktop
