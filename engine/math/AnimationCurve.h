#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per unit of time); an infinite tangent
// on either side of a segment makes that segment a step that holds the left key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr bool operator==(const Keyframe&) const = default;
};

// A designer-drawn curve: keys joined by cubic Hermite segments, held flat at the first and last
// key's value outside their range. Used as a custom ease and for any value that a config draws.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys may come in any order; they are kept sorted by time (keys with equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Reads `[{"time":0,"value":0,"inTangent":0,"outTangent":0}, ...]`, or an object holding such an
    // array under "keys". Missing tangents read as 0; a tangent written as the string "Infinity" or
    // "-Infinity" makes a step. Gives nothing when the shape is wrong.
    static std::optional<AnimationCurve> FromJson(const nlohmann::json& json);
    static std::optional<AnimationCurve> Parse(std::string_view jsonText);
    nlohmann::json ToJson() const;

    // The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    void AddKey(Keyframe key);
    void Clear() { keys_.clear(); }
    std::span<const Keyframe> Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    // Time of the first and last key (0 for an empty curve).
    float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
