#include "engine/input/InputProcessor.h"

#include "engine/input/InputNames.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

float Deadzone(float magnitude, float min, float max) {
    if (magnitude < min) {
        return 0.0f;
    }
    if (magnitude > max || max <= min) {
        return 1.0f;
    }
    return (magnitude - min) / (max - min);
}

} // namespace

std::optional<InputProcessor> InputProcessor::Create(const InputCall& call, std::string& error) {
    struct Known {
        std::string_view name;
        Kind kind;
        std::string_view first;
        std::string_view second;
        float a;
        float b;
    };
    static constexpr std::array<Known, 8> kKnown = {{
        {"invert", Kind::Invert, {}, {}, 0.0f, 0.0f},
        {"invertvector2", Kind::InvertVector2, "invertx", "inverty", 1.0f, 1.0f},
        {"scale", Kind::Scale, "factor", {}, 1.0f, 0.0f},
        {"scalevector2", Kind::ScaleVector2, "x", "y", 1.0f, 1.0f},
        {"normalizevector2", Kind::NormalizeVector2, {}, {}, 0.0f, 0.0f},
        {"clamp", Kind::Clamp, "min", "max", 0.0f, 1.0f},
        {"axisdeadzone", Kind::AxisDeadzone, "min", "max", 0.125f, 0.925f},
        {"stickdeadzone", Kind::StickDeadzone, "min", "max", 0.125f, 0.925f},
    }};
    const std::string name = ToLowerAscii(call.name);
    for (const Known& k : kKnown) {
        if (k.name != name) {
            continue;
        }
        float a = k.a;
        float b = k.b;
        std::vector<InputNumberParameter> parameters;
        if (!k.first.empty()) {
            parameters.push_back({k.first, &a});
        }
        if (!k.second.empty()) {
            parameters.push_back({k.second, &b});
        }
        if (!ReadInputParameters(call, parameters, error)) {
            return std::nullopt;
        }
        return InputProcessor(k.kind, a, b);
    }
    error = "unknown processor '" + call.name + "'";
    return std::nullopt;
}

InputValue InputProcessor::Apply(InputValue value) const {
    Vector2& v = value.vector;
    switch (kind_) {
    case Kind::Invert:
        v = -v;
        break;
    case Kind::InvertVector2:
        v = {a_ != 0.0f ? -v.x : v.x, b_ != 0.0f ? -v.y : v.y};
        break;
    case Kind::Scale:
        v *= a_;
        break;
    case Kind::ScaleVector2:
        v = {v.x * a_, v.y * b_};
        break;
    case Kind::NormalizeVector2:
        v = v.Normalized();
        break;
    case Kind::Clamp:
        v.x = std::clamp(v.x, std::min(a_, b_), std::max(a_, b_));
        break;
    case Kind::AxisDeadzone:
        v.x = std::copysign(Deadzone(std::fabs(v.x), a_, b_), v.x);
        break;
    case Kind::StickDeadzone: {
        const float length = v.Magnitude();
        v = length > 0.0f ? v * (Deadzone(length, a_, b_) / length) : Vector2{};
        break;
    }
    }
    if (!value.isVector) {
        v.y = 0.0f;
    }
    return value;
}

} // namespace engine
