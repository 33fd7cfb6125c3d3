#include "engine/math/AnimationCurve.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

bool KeyTimeLess(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

std::optional<float> ReadNumber(const nlohmann::json& object, const char* name, bool required) {
    const auto it = object.find(name);
    if (it == object.end()) {
        return required ? std::nullopt : std::optional<float>(0.0f);
    }
    if (it->is_number()) {
        // Checked as a double first: converting one outside the float range is undefined.
        const double number = it->get<double>();
        if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<float>(number);
    }
    if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        if (text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
    }
    return std::nullopt;
}

nlohmann::json WriteNumber(float value) {
    if (std::isinf(value)) {
        return value > 0.0f ? "Infinity" : "-Infinity";
    }
    return value;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), KeyTimeLess);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& json) {
    const nlohmann::json* array = &json;
    if (json.is_object()) {
        const auto it = json.find("keys");
        if (it == json.end()) {
            return std::nullopt;
        }
        array = &*it;
    }
    if (!array->is_array()) {
        return std::nullopt;
    }
    std::vector<Keyframe> keys;
    keys.reserve(array->size());
    for (const nlohmann::json& entry : *array) {
        if (!entry.is_object()) {
            return std::nullopt;
        }
        const auto time = ReadNumber(entry, "time", true);
        const auto value = ReadNumber(entry, "value", true);
        const auto inTangent = ReadNumber(entry, "inTangent", false);
        const auto outTangent = ReadNumber(entry, "outTangent", false);
        if (!time || !value || !inTangent || !outTangent || !std::isfinite(*time) || !std::isfinite(*value)) {
            return std::nullopt;
        }
        keys.push_back({*time, *value, *inTangent, *outTangent});
    }
    return AnimationCurve(std::move(keys));
}

std::optional<AnimationCurve> AnimationCurve::Parse(std::string_view jsonText) {
    const nlohmann::json json = nlohmann::json::parse(jsonText, nullptr, false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return FromJson(json);
}

nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json array = nlohmann::json::array();
    for (const Keyframe& key : keys_) {
        array.push_back({{"time", key.time},
                         {"value", key.value},
                         {"inTangent", WriteNumber(key.inTangent)},
                         {"outTangent", WriteNumber(key.outTangent)}});
    }
    return array;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // First key strictly after `time`; the segment runs from the key before it.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0.0f, 0.0f, 0.0f}, KeyTimeLess);
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float span = k1.time - k0.time;
    if (span <= 0.0f) {
        return k1.value;
    }
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return k0.value;
    }
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key, KeyTimeLess);
    keys_.insert(at, key);
}

} // namespace engine
