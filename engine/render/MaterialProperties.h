#pragma once

#include "engine/math/Color.h"
#include "engine/render/NameHash.h"

#include <string_view>
#include <unordered_map>

namespace engine {

// Per-renderer values of shader properties ("Intensity", "_Fade", "_Color"), keyed by the hashed
// name. Headless nothing reads them but tests and the desktop drawing, which maps the known names
// onto its own effects.
class MaterialProperties {
public:
    static constexpr int PropertyToId(std::string_view name) { return NameHash(name); }

    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
    // `fallback` when the property was never set.
    float GetFloat(int id, float fallback = 0.0f) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        return GetFloat(PropertyToId(name), fallback);
    }
    bool HasFloat(int id) const { return floats_.contains(id); }
    bool HasFloat(std::string_view name) const { return HasFloat(PropertyToId(name)); }

    void SetColor(int id, Color value) { colors_[id] = value; }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToId(name), value); }
    Color GetColor(int id, Color fallback = Color::White()) const;
    Color GetColor(std::string_view name, Color fallback = Color::White()) const {
        return GetColor(PropertyToId(name), fallback);
    }
    bool HasColor(int id) const { return colors_.contains(id); }
    bool HasColor(std::string_view name) const { return HasColor(PropertyToId(name)); }

    void Clear() {
        floats_.clear();
        colors_.clear();
    }
    bool Empty() const { return floats_.empty() && colors_.empty(); }

private:
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, Color> colors_;
};

} // namespace engine
