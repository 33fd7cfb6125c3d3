#include "engine/camera/CameraConfiner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Slack for points that lie on an edge within float rounding.
constexpr float kEpsilon = 1e-4f;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float SignedArea(const std::vector<Vector2>& poly) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        twice += Cross(poly[i], poly[(i + 1) % poly.size()]);
    }
    return twice * 0.5f;
}

// A half-plane n . p <= d.
struct HalfPlane {
    Vector2 n;
    float d;
    float Excess(Vector2 p) const { return Vector2::Dot(n, p) - d; }
};

// Keeps the part of a convex polygon inside the half-plane (one step of Sutherland-Hodgman).
std::vector<Vector2> Clip(const std::vector<Vector2>& poly, const HalfPlane& plane) {
    std::vector<Vector2> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vector2 a = poly[i];
        const Vector2 b = poly[(i + 1) % poly.size()];
        const float ea = plane.Excess(a);
        const float eb = plane.Excess(b);
        if (ea <= kEpsilon) {
            out.push_back(a);
        }
        if ((ea < -kEpsilon && eb > kEpsilon) || (ea > kEpsilon && eb < -kEpsilon)) {
            out.push_back(a + (b - a) * (ea / (ea - eb)));
        }
    }
    return out;
}

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    if (len2 <= 0.0f) {
        return a;
    }
    const float t = std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

} // namespace

void CameraConfiner::SetPoints(std::vector<Vector2> points) {
    if (points.size() > 1 && points.front() == points.back()) {
        points.pop_back();
    }
    points_ = std::move(points);
    convex_ = false;
    bounds_ = {};
    if (points_.empty()) {
        return;
    }
    bounds_ = {points_.front(), points_.front()};
    for (const Vector2 p : points_) {
        bounds_.min = {std::min(bounds_.min.x, p.x), std::min(bounds_.min.y, p.y)};
        bounds_.max = {std::max(bounds_.max.x, p.x), std::max(bounds_.max.y, p.y)};
    }
    if (!Active()) {
        return;
    }
    if (SignedArea(points_) < 0.0f) {
        std::reverse(points_.begin(), points_.end());
    }
    // Convex when no corner turns clockwise (straight corners are fine).
    convex_ = true;
    const std::size_t n = points_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = points_[i];
        const Vector2 b = points_[(i + 1) % n];
        const Vector2 c = points_[(i + 2) % n];
        if (Cross(b - a, c - b) < -kEpsilon * std::max(1.0f, (b - a).Magnitude() * (c - b).Magnitude())) {
            convex_ = false;
            break;
        }
    }
}

Vector2 CameraConfiner::ConfineToBounds(Vector2 desired, Vector2 halfExtents) const {
    const auto axis = [](float value, float lo, float hi, float half) {
        if (hi - lo <= 2.0f * half) {
            return (lo + hi) * 0.5f;
        }
        return std::clamp(value, lo + half, hi - half);
    };
    return {axis(desired.x, bounds_.min.x, bounds_.max.x, halfExtents.x),
            axis(desired.y, bounds_.min.y, bounds_.max.y, halfExtents.y)};
}

Vector2 CameraConfiner::Confine(Vector2 desired, Vector2 halfExtents) const {
    if (!Active()) {
        return desired;
    }
    if (!convex_) {
        return ConfineToBounds(desired, halfExtents);
    }
    // The centres whose view fits: each edge, with outward normal n, pushed inwards by the
    // view's reach along n. Cut them out of the bounding box.
    const WorldRect& b = bounds_;
    std::vector<Vector2> region{b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
    const std::size_t n = points_.size();
    for (std::size_t i = 0; i < n && !region.empty(); ++i) {
        const Vector2 edge = points_[(i + 1) % n] - points_[i];
        const float length = edge.Magnitude();
        if (length <= kEpsilon) {
            continue;
        }
        const Vector2 normal{edge.y / length, -edge.x / length}; // outward for counter-clockwise
        const float reach = halfExtents.x * std::fabs(normal.x) + halfExtents.y * std::fabs(normal.y);
        region = Clip(region, {normal, Vector2::Dot(normal, points_[i]) - reach});
    }
    if (region.empty()) {
        // The view does not fit on at least one axis.
        return ConfineToBounds(desired, halfExtents);
    }
    // Inside the region: no change. Otherwise the nearest point of its boundary.
    bool inside = region.size() >= 3;
    for (std::size_t i = 0; i < region.size() && inside; ++i) {
        inside = Cross(region[(i + 1) % region.size()] - region[i], desired - region[i]) >= -kEpsilon;
    }
    if (inside) {
        return desired;
    }
    Vector2 best = region.front();
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < region.size(); ++i) {
        const Vector2 p = ClosestOnSegment(desired, region[i], region[(i + 1) % region.size()]);
        const float d = (p - desired).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

} // namespace engine
