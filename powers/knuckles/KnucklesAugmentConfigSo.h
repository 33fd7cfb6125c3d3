#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of Knuckles.
struct KnucklesConfigUnit {
    // Strike-back damage as a share of the augment base damage.
    float damageModifier = 0.0f;
    // Kept with the level; the game does not read it.
    int shardsAmount = 0;
};

// Knuckles' fist visual and its level units.
class KnucklesAugmentConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/KnucklesAugment";

    KnucklesAugmentConfigSo() = default;
    KnucklesAugmentConfigSo(float readyToUseAnimDelay, float animationTime,
                            std::vector<KnucklesConfigUnit> units)
        : readyToUseAnimDelay_(readyToUseAnimDelay), animationTime_(animationTime),
          knucklesValues_(std::move(units)) {}

    // The data file's values; the class's own (and no levels, with an error in the log) when it
    // cannot be read.
    static KnucklesAugmentConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static KnucklesAugmentConfigSo FromJson(const nlohmann::json& json);

    // Seconds of game time after a fist starts before another contact attack may restart it.
    float ReadyToUseAnimDelay() const { return readyToUseAnimDelay_; }
    // Seconds the fist shows.
    float AnimationTime() const { return animationTime_; }
    std::size_t Count() const { return knucklesValues_.size(); }
    const KnucklesConfigUnit& operator[](std::size_t index) const { return knucklesValues_.at(index); }
    const std::vector<KnucklesConfigUnit>& Units() const { return knucklesValues_; }

private:
    float readyToUseAnimDelay_ = 0.1f;
    float animationTime_ = 0.5f;
    std::vector<KnucklesConfigUnit> knucklesValues_;
};

} // namespace vexium
