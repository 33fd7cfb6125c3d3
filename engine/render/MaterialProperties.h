#pragma once

#include "engine/math/Color.h"
#include "engine/render/NameHash.h"

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Per-renderer values of shader properties ("Intensity", "_Fade", "_Color"), keyed by the hashed
// name. Headless nothing reads them but tests and the desktop drawing, which maps the known names
// onto its own effects. A renderer sets a few at most, so each kind is a short list searched in
// place rather than a hash table per renderer.
class MaterialProperties {
public:
    static constexpr int PropertyToId(std::string_view name) { return NameHash(name); }

    void SetFloat(int id, float value) { Set(floats_, id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
    // `fallback` when the property was never set.
    float GetFloat(int id, float fallback = 0.0f) const { return Get(floats_, id, fallback); }
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        return GetFloat(PropertyToId(name), fallback);
    }
    bool HasFloat(int id) const { return Find(floats_, id) != nullptr; }
    bool HasFloat(std::string_view name) const { return HasFloat(PropertyToId(name)); }

    void SetColor(int id, Color value) { Set(colors_, id, value); }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToId(name), value); }
    Color GetColor(int id, Color fallback = Color::White()) const { return Get(colors_, id, fallback); }
    Color GetColor(std::string_view name, Color fallback = Color::White()) const {
        return GetColor(PropertyToId(name), fallback);
    }
    bool HasColor(int id) const { return Find(colors_, id) != nullptr; }
    bool HasColor(std::string_view name) const { return HasColor(PropertyToId(name)); }

    void Clear() {
        floats_.clear();
        colors_.clear();
    }
    bool Empty() const { return floats_.empty() && colors_.empty(); }

private:
    template <class V> using List = std::vector<std::pair<int, V>>;

    template <class V> static const V* Find(const List<V>& list, int id) {
        for (const auto& [key, value] : list) {
            if (key == id) {
                return &value;
            }
        }
        return nullptr;
    }
    template <class V> static V Get(const List<V>& list, int id, V fallback) {
        const V* const found = Find(list, id);
        return found != nullptr ? *found : fallback;
    }
    template <class V> static void Set(List<V>& list, int id, V value) {
        for (auto& [key, stored] : list) {
            if (key == id) {
                stored = value;
                return;
            }
        }
        list.emplace_back(id, value);
    }

    List<float> floats_;
    List<Color> colors_;
};

} // namespace engine
