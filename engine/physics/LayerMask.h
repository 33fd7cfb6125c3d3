#pragma once

#include <cstdint>

namespace engine {

// A set of physics layers (0..31), one bit per layer. Queries take one to say which layers they see.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

    static constexpr LayerMask Everything() { return LayerMask{0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() { return LayerMask{0u}; }
    // The mask of one layer; empty for an index outside 0..31.
    static constexpr LayerMask Layer(int layer) {
        return IsValidLayer(layer) ? LayerMask{1u << static_cast<unsigned>(layer)} : LayerMask{};
    }
    static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

    constexpr std::uint32_t Value() const { return bits_; }
    constexpr bool Contains(int layer) const { return (bits_ & Layer(layer).bits_) != 0u; }
    constexpr bool IsEmpty() const { return bits_ == 0u; }

    constexpr LayerMask operator|(LayerMask o) const { return LayerMask{bits_ | o.bits_}; }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask{bits_ & o.bits_}; }
    constexpr LayerMask operator~() const { return LayerMask{~bits_}; }
    constexpr LayerMask& operator|=(LayerMask o) {
        bits_ |= o.bits_;
        return *this;
    }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t bits_ = 0u;
};

} // namespace engine
