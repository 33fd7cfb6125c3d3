#include "engine/desktop/ShapeBatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::desktop {

SDL_Color ToSdl(Color color) {
    const auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void ShapeBatch::Vertex(Vector2 p, Color color) {
    // On whole pixels: the software renderer cuts every corner down to one, and a graphics card
    // given the same corners fills the same pixels, so the headless picture is the window's.
    vertices_.push_back({{std::round(p.x), std::round(p.y)}, ToSdl(color), {0.0f, 0.0f}});
}

void ShapeBatch::Fan(Vector2 centre, std::span<const Vector2> points, Color color) {
    if (points.size() < 3 || color.a <= 0.0f) {
        return;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vertex(centre, color);
        Vertex(points[i], color);
        Vertex(points[(i + 1) % points.size()], color);
    }
}

void ShapeBatch::Band(std::span<const Vector2> outer, std::span<const Vector2> inner, Color color) {
    if (outer.size() != inner.size() || outer.size() < 2 || color.a <= 0.0f) {
        return;
    }
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t j = (i + 1) % outer.size();
        Quad(outer[i], outer[j], inner[j], inner[i], color);
    }
}

void ShapeBatch::Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
    Vertex(a, color);
    Vertex(b, color);
    Vertex(c, color);
    Vertex(a, color);
    Vertex(c, color);
    Vertex(d, color);
}

void ShapeBatch::Triangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    Vertex(a, color);
    Vertex(b, color);
    Vertex(c, color);
}

void ShapeBatch::Segment(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA, Color colorB) {
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 1e-4f) {
        return;
    }
    const Vector2 n{-d.y / length, d.x / length};
    const Vector2 na = n * (std::max(widthA, 1.0f) * 0.5f);
    const Vector2 nb = n * (std::max(widthB, 1.0f) * 0.5f);
    Vertex(a + na, colorA);
    Vertex(b + nb, colorB);
    Vertex(b - nb, colorB);
    Vertex(a + na, colorA);
    Vertex(b - nb, colorB);
    Vertex(a - na, colorA);
}

void ShapeBatch::Dot(Vector2 centre, float radius, Color color) {
    // Few sides for small dots: they look round anyway and a cloud of them stays cheap.
    const int sides = radius < 3.0f ? 6 : radius < 10.0f ? 12 : 24;
    scratch_.clear();
    for (int i = 0; i < sides; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        scratch_.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    Fan(centre, scratch_, color);
}

void ShapeBatch::Flush(SDL_Renderer* renderer) {
    if (vertices_.empty()) {
        return;
    }
    // SDL's software renderer takes two triangles in a row that share two corners for a rectangle
    // when some of their corners line up, and fills the whole rectangle: a diamond's fan became two
    // squares. Naming every vertex by its own index keeps any two triangles from sharing a corner,
    // so every renderer draws the triangles as they are.
    const int count = static_cast<int>(vertices_.size());
    for (int i = static_cast<int>(indices_.size()); i < count; ++i) {
        indices_.push_back(i);
    }
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), count, indices_.data(), count);
    vertices_.clear();
    ++drawCalls_;
}

} // namespace engine::desktop
