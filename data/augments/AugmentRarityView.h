#pragma once

#include <string>
#include <utility>

namespace vexium {

// The frames of one rarity tier (sprite asset ids).
class AugmentRarityView {
public:
    AugmentRarityView() = default;
    AugmentRarityView(std::string squaredSprite, std::string roundedSprite, std::string hexagonalSprite)
        : squaredSprite_(std::move(squaredSprite)), roundedSprite_(std::move(roundedSprite)),
          hexagonalSprite_(std::move(hexagonalSprite)) {}

    const std::string& SquaredSprite() const { return squaredSprite_; }
    const std::string& HexagonalSprite() const { return hexagonalSprite_; }

private:
    std::string squaredSprite_;
    std::string roundedSprite_;
    std::string hexagonalSprite_;
};

} // namespace vexium
