#include "engine/tween/TweenTracks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween_detail {

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Additive value types: interpolation, offsets of Incremental loops and relative ends.
float Add(float a, float b) {
    return a + b;
}
Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

float Scale(float a, float s) {
    return a * s;
}
Vector2 Scale(Vector2 a, float s) {
    return a * s;
}
Vector3 Scale(Vector3 a, float s) {
    return a * s;
}
Color Scale(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

template <typename T> T Difference(const T& a, const T& b) {
    return Add(a, Scale(b, -1.0f));
}

template <typename T> T Blend(const T& a, const T& b, float e) {
    return Add(a, Scale(Difference(b, a), e));
}

// The rotation `q` applied `times` times over.
Quaternion Repeat(Quaternion q, std::int64_t times) {
    if (times == 0) {
        return Quaternion::Identity();
    }
    if (q.w < 0.0f) {
        q = {-q.x, -q.y, -q.z, -q.w};
    }
    const float halfAngle = std::acos(std::clamp(q.w, -1.0f, 1.0f));
    const float s = std::sin(halfAngle);
    if (s < 1e-6f) {
        return Quaternion::Identity();
    }
    const Vector3 axis{q.x / s, q.y / s, q.z / s};
    return Quaternion::AngleAxis(2.0f * halfAngle * kRadToDeg * static_cast<float>(times), axis);
}

template <typename T> void Start(ValueTrack<T>& track, bool relative) {
    if (!track.fixedStart && track.getter) {
        track.start = track.getter();
    }
    if (relative) {
        track.end = Add(track.start, track.end);
    }
}

void Start(ValueTrack<Quaternion>& track, bool relative) {
    if (!track.fixedStart && track.getter) {
        track.start = track.getter();
    }
    if (relative) {
        track.end = track.end * track.start;
    }
}

void Start(AngleTrack& track, bool relative) {
    ValueTrack<float>& v = track.value;
    if (!v.fixedStart && v.getter) {
        v.start = v.getter();
    }
    if (relative) {
        v.end = v.start + v.end;
    } else if (track.mode == RotateMode::Fast) {
        float turn = std::fmod(v.end - v.start, 360.0f);
        if (turn > 180.0f) {
            turn -= 360.0f;
        } else if (turn <= -180.0f) {
            turn += 360.0f;
        }
        v.end = v.start + turn;
    }
}

template <typename T> void Start(JumpTrack<T>& track, bool relative) {
    Start(track.value, relative);
}

template <typename T> void Apply(const ValueTrack<T>& track, float e, std::int64_t loopOffset) {
    if (!track.setter) {
        return;
    }
    T value = Blend(track.start, track.end, e);
    if (loopOffset != 0) {
        value = Add(value, Scale(Difference(track.end, track.start), static_cast<float>(loopOffset)));
    }
    track.setter(value);
}

void Apply(const ValueTrack<Quaternion>& track, float e, std::int64_t loopOffset) {
    if (!track.setter) {
        return;
    }
    const Quaternion value = Quaternion::SlerpUnclamped(track.start, track.end, e);
    if (loopOffset == 0) {
        track.setter(value);
        return;
    }
    const Quaternion perLoop = track.end * track.start.Inverse();
    track.setter(Repeat(perLoop, loopOffset) * value);
}

void Apply(const AngleTrack& track, float e, std::int64_t loopOffset) {
    Apply(track.value, e, loopOffset);
}

// Height of the hops at eased progress e, in units of the jump power: one parabola per hop.
float HopHeight(float e, int jumps) {
    const float u = e * static_cast<float>(std::max(jumps, 1));
    const float f = u - std::floor(u);
    return 4.0f * f * (1.0f - f);
}

template <typename T> void Apply(const JumpTrack<T>& track, float e, std::int64_t loopOffset) {
    const ValueTrack<T>& v = track.value;
    if (!v.setter) {
        return;
    }
    T value = Blend(v.start, v.end, e);
    if (loopOffset != 0) {
        value = Add(value, Scale(Difference(v.end, v.start), static_cast<float>(loopOffset)));
    }
    value.y += track.power * HopHeight(e, track.jumps);
    v.setter(value);
}

} // namespace

void StartTrack(Track& track, bool relative) {
    std::visit(
        [relative](auto& t) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(t)>, std::monostate>) {
                Start(t, relative);
            }
        },
        track);
}

void ApplyTrack(const Track& track, float e, std::int64_t loopOffset) {
    std::visit(
        [e, loopOffset](const auto& t) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(t)>, std::monostate>) {
                Apply(t, e, loopOffset);
            }
        },
        track);
}

} // namespace engine::tween_detail
