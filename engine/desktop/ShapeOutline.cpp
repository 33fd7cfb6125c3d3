/*
 * Builds the point list of each figure once and hands out references to the stored lists. Round
 * and regular figures are computed from angles, the others are written out as corners. Painters
 * scale and place these unit-sized points themselves.
 */
#include "engine/desktop/ShapeOutline.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine::desktop {

namespace {

// Corners at equal angles, counter-clockwise from startDegrees. Six corners from 0 degrees put the
// first at (radius, 0) and the next at 60 degrees.
std::vector<Vector2> Regular(int corners, float radius, float startDegrees) {
    std::vector<Vector2> points;
    for (int i = 0; i < corners; ++i) {
        const float angle = (startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(corners)) *
                            std::numbers::pi_v<float> / 180.0f;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

// Tips at radius 0.5 alternate with notches at 0.22, 36 degrees apart. Point 0 is at 90 degrees,
// so one tip faces straight up; point 1 is a notch at 126.
std::vector<Vector2> Star() {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 0.5f : 0.22f;
        const float angle = (90.0f + 36.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

std::vector<Vector2> Build(LookShape shape) {
    switch (shape) {
    case LookShape::Box:
        return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    case LookShape::Circle:
    case LookShape::Ring:
        return Regular(28, 0.5f, 0.0f);
    case LookShape::Triangle:
        return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};
    case LookShape::Diamond:
        return {{0.0f, -0.5f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {-0.5f, 0.0f}};
    case LookShape::Hexagon:
        return Regular(6, 0.5f, 0.0f);
    case LookShape::Star:
        return Star();
    case LookShape::Cross: {
        // Half the thickness of an arm, so each arm is 0.34 wide.
        const float t = 0.17f;
        return {{-t, -0.5f}, {t, -0.5f}, {t, -t}, {0.5f, -t}, {0.5f, t},   {t, t},
                {t, 0.5f},   {-t, 0.5f}, {-t, t}, {-0.5f, t}, {-0.5f, -t}, {-t, -t}};
    }
    case LookShape::Arrow: // points along +y: the game's pictures face up, and a moving thing's
                           // rotation turns up towards where it goes
        return {{-0.35f, -0.5f}, {0.35f, -0.5f}, {0.35f, 0.15f}, {0.0f, 0.5f}, {-0.35f, 0.15f}};
    }
    return {};
}

} // namespace

const std::vector<Vector2>& ShapeOutline(LookShape shape) {
    // Indexed by the enumerator's value, so the entries must stand in the order of LookShape's
    // values. A new shape needs a case in Build, an entry here and a larger array size.
    static const std::array<std::vector<Vector2>, 9> kOutlines = {
        Build(LookShape::Box),     Build(LookShape::Circle),  Build(LookShape::Triangle),
        Build(LookShape::Diamond), Build(LookShape::Hexagon), Build(LookShape::Star),
        Build(LookShape::Ring),    Build(LookShape::Cross),   Build(LookShape::Arrow),
    };
    return kOutlines[static_cast<std::size_t>(shape)];
}

} // namespace engine::desktop
