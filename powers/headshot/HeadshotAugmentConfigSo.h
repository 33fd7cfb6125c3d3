#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// Headshot's tuning: the chance of an outright kill at each weaponry level.
class HeadshotAugmentConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/HeadshotAugment";

    HeadshotAugmentConfigSo() = default;
    explicit HeadshotAugmentConfigSo(std::vector<float> chances)
        : headshotConfigValues_(std::move(chances)) {}

    // The data file's tuning; no levels (and an error in the log) when it cannot be read.
    static HeadshotAugmentConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static HeadshotAugmentConfigSo FromJson(const nlohmann::json& json);

    std::size_t Count() const { return headshotConfigValues_.size(); }
    const std::vector<float>& Units() const { return headshotConfigValues_; }

private:
    std::vector<float> headshotConfigValues_;
};

} // namespace vexium
