#include "engine/physics/PolygonTriangulation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Inside or on the border of the counter-clockwise triangle abc.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

std::vector<Vector2> WithoutRepeats(std::span<const Vector2> outline, float tolerance) {
    std::vector<Vector2> points;
    points.reserve(outline.size());
    for (const Vector2 p : outline) {
        if (points.empty() || (p - points.back()).SqrMagnitude() > tolerance * tolerance) {
            points.push_back(p);
        }
    }
    while (points.size() > 1 && (points.front() - points.back()).SqrMagnitude() <= tolerance * tolerance) {
        points.pop_back();
    }
    return points;
}

float Extent(std::span<const Vector2> points) {
    float lo = 0.0f;
    float hi = 0.0f;
    if (!points.empty()) {
        lo = hi = points[0].x;
    }
    for (const Vector2 p : points) {
        lo = std::min({lo, p.x, p.y});
        hi = std::max({hi, p.x, p.y});
    }
    return hi - lo;
}

} // namespace

float SignedArea(std::span<const Vector2> outline) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return twice * 0.5f;
}

bool IsConvex(std::span<const Vector2> outline) {
    const std::size_t n = outline.size();
    if (n < 3) {
        return false;
    }
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % n];
        const Vector2 c = outline[(i + 2) % n];
        const float turn = Cross(b - a, c - b);
        const int s = turn > 0.0f ? 1 : (turn < 0.0f ? -1 : 0);
        if (s != 0) {
            if (sign != 0 && s != sign) {
                return false;
            }
            sign = s;
        }
    }
    return sign != 0;
}

bool PolygonContains(std::span<const Vector2> outline, Vector2 p) {
    bool inside = false;
    const std::size_t n = outline.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<Triangle2D> TriangulatePolygon(std::span<const Vector2> outline) {
    const float extent = Extent(outline);
    std::vector<Vector2> points = WithoutRepeats(outline, extent * 1e-6f);
    std::vector<Triangle2D> triangles;
    if (points.size() < 3) {
        return triangles;
    }
    if (SignedArea(points) < 0.0f) {
        std::reverse(points.begin(), points.end());
    }
    // Turns this small (relative to the polygon's size) count as straight.
    const float flat = extent * extent * 1e-7f;
    std::vector<std::size_t> ring(points.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i] = i;
    }
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        bool cut = false;
        for (std::size_t i = 0; i < m && !cut; ++i) {
            const Vector2 a = points[ring[(i + m - 1) % m]];
            const Vector2 b = points[ring[i]];
            const Vector2 c = points[ring[(i + 1) % m]];
            const float turn = Cross(b - a, c - b);
            if (std::abs(turn) <= flat) {
                ring.erase(ring.begin() +
                           static_cast<std::ptrdiff_t>(i)); // a straight or doubled-back corner
                cut = true;
                break;
            }
            if (turn < 0.0f) {
                continue; // reflex corner
            }
            bool ear = true;
            for (const std::size_t k : ring) {
                const Vector2 p = points[k];
                if (p == a || p == b || p == c) {
                    continue;
                }
                if (InTriangle(p, a, b, c)) {
                    ear = false;
                    break;
                }
            }
            if (ear) {
                triangles.push_back({a, b, c});
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                cut = true;
            }
        }
        if (!cut) {
            break; // the outline crosses itself: keep what was cut
        }
    }
    if (ring.size() == 3) {
        const Triangle2D last{points[ring[0]], points[ring[1]], points[ring[2]]};
        if (SignedArea(last) > flat) {
            triangles.push_back(last);
        }
    }
    return triangles;
}

} // namespace engine
