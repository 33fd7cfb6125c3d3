#pragma once

#include "engine/persist/Resources.h"
#include "engine/tween/Ease.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Random;
} // namespace engine

namespace vexium {

// One weaponry level of ToxicVenom.
struct ToxicVenomConfigUnit {
    // Total damage of one effect as a share of the augment base damage.
    float hpDamagePercent = 0.1f;
    // Chance per ordinary death.
    float procChance = 0.1f;
};

// ToxicVenom's splashes, its effect and its level units.
class ToxicVenomConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/ToxicVenomAugment";

    struct Settings {
        float animationTime = 0.4f;
        engine::Ease animationEase = engine::Ease::OutCubic;
        float effectTime = 5.0f;
        float splashRadius = 1.0f;
        float minSplashDelay = 0.0f;
        float maxSplashDelay = 0.15f;
        float toxicEffectRadius = 0.4f;
        int targetsAmount = 3;
    };

    ToxicVenomConfigSo() = default;
    ToxicVenomConfigSo(Settings settings, std::vector<ToxicVenomConfigUnit> units)
        : settings_(settings), toxicVenomConfigUnits_(std::move(units)) {}

    // The data file's values; the class's own (and no levels, with an error in the log) when it
    // cannot be read.
    static ToxicVenomConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value. An effect must last longer than
    // a quarter second: a shorter one has no tick to spread its damage over.
    static ToxicVenomConfigSo FromJson(const nlohmann::json& json);

    float AnimationTime() const { return settings_.animationTime; }
    engine::Ease AnimationEase() const { return settings_.animationEase; }
    float EffectTime() const { return settings_.effectTime; }
    float SplashRadius() const { return settings_.splashRadius; }
    float ToxicEffectRadius() const { return settings_.toxicEffectRadius; }
    int TargetsAmount() const { return settings_.targetsAmount; }
    std::size_t Count() const { return toxicVenomConfigUnits_.size(); }
    const ToxicVenomConfigUnit& operator[](std::size_t index) const {
        return toxicVenomConfigUnits_.at(index);
    }
    const std::vector<ToxicVenomConfigUnit>& Units() const { return toxicVenomConfigUnits_; }
    // Uniform between the smallest and the largest splash delay, both included.
    float GetRandomDelay(engine::Random& random) const;

private:
    Settings settings_;
    std::vector<ToxicVenomConfigUnit> toxicVenomConfigUnits_;
};

} // namespace vexium
