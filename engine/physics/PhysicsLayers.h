#pragma once

#include "engine/physics/LayerMask.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 physics layers and which pairs of layers collide. Every pair collides until told
// otherwise. The engine's built-in names are set from the start: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the rest are free for the game to name.
class PhysicsLayers {
public:
    static constexpr int kCount = LayerMask::kLayerCount;
    static constexpr int kIgnoreRaycastLayer = 2;

    PhysicsLayers();

    void SetLayerName(int layer, std::string name);
    // Empty for an unnamed layer or an index outside 0..31.
    std::string_view LayerToName(int layer) const;
    // -1 when no layer has the name.
    int NameToLayer(std::string_view name) const;
    // The layers with the given names; unknown names add nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;
    LayerMask GetMask(std::span<const std::string> names) const;

    bool Collides(int a, int b) const;
    void SetIgnore(int a, int b, bool ignore);
    // The layers that `layer` collides with.
    LayerMask CollisionMask(int layer) const;

    // A game object's layer as the physics sees it: an index outside 0..31 counts as layer 0.
    static int Normalize(int layer) { return LayerMask::IsValidLayer(layer) ? layer : 0; }

private:
    std::array<std::string, kCount> names_;
    std::array<std::uint32_t, kCount> matrix_{}; // bit b of matrix_[a]: layers a and b collide
};

} // namespace engine
