#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// Magnet's level list: the extra collection distance of each weaponry level, in world units.
class MagnetAugmentConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/MagnetAugment";

    MagnetAugmentConfigSo() = default;
    explicit MagnetAugmentConfigSo(std::vector<float> magnetValues)
        : magnetValues_(std::move(magnetValues)) {}

    // The data file's values; no levels (and an error in the log) when it cannot be read.
    static MagnetAugmentConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static MagnetAugmentConfigSo FromJson(const nlohmann::json& json);

    std::size_t Count() const { return magnetValues_.size(); }
    float operator[](std::size_t index) const { return magnetValues_.at(index); }
    const std::vector<float>& Units() const { return magnetValues_; }

private:
    std::vector<float> magnetValues_;
};

} // namespace vexium
