#include "engine/physics/PhysicsLayers.h"

namespace engine {

PhysicsLayers::PhysicsLayers() {
    matrix_.fill(0xFFFFFFFFu);
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[kIgnoreRaycastLayer] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

void PhysicsLayers::SetLayerName(int layer, std::string name) {
    if (LayerMask::IsValidLayer(layer)) {
        names_[static_cast<std::size_t>(layer)] = std::move(name);
    }
}

std::string_view PhysicsLayers::LayerToName(int layer) const {
    return LayerMask::IsValidLayer(layer) ? std::string_view{names_[static_cast<std::size_t>(layer)]}
                                          : std::string_view{};
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    if (name.empty()) {
        return -1;
    }
    for (int i = 0; i < kCount; ++i) {
        if (names_[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask |= LayerMask::Layer(NameToLayer(name));
    }
    return mask;
}

LayerMask PhysicsLayers::GetMask(std::span<const std::string> names) const {
    LayerMask mask;
    for (const std::string& name : names) {
        mask |= LayerMask::Layer(NameToLayer(name));
    }
    return mask;
}

bool PhysicsLayers::Collides(int a, int b) const {
    const int la = Normalize(a);
    const int lb = Normalize(b);
    return (matrix_[static_cast<std::size_t>(la)] & (1u << static_cast<unsigned>(lb))) != 0u;
}

void PhysicsLayers::SetIgnore(int a, int b, bool ignore) {
    if (!LayerMask::IsValidLayer(a) || !LayerMask::IsValidLayer(b)) {
        return;
    }
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    const std::uint32_t bitA = 1u << static_cast<unsigned>(a);
    const std::uint32_t bitB = 1u << static_cast<unsigned>(b);
    if (ignore) {
        matrix_[ia] &= ~bitB;
        matrix_[ib] &= ~bitA;
    } else {
        matrix_[ia] |= bitB;
        matrix_[ib] |= bitA;
    }
}

LayerMask PhysicsLayers::CollisionMask(int layer) const {
    return LayerMask{matrix_[static_cast<std::size_t>(Normalize(layer))]};
}

} // namespace engine
