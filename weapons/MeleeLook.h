#pragma once

#include "weapons/MeleeAttacksConfig.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace vexium {

// How a melee weapon's attacks look and reach, read from the "melee" section of its config file.
struct MeleeLook {
    std::shared_ptr<const MeleeAttacksConfigSo> attacks;
    float attackLength = 1.0f;
    float sweepDegrees = 120.0f;
    // The moment of an attack, as a share of its time, at which it throws.
    float throwAt = 0.5f;

    // The defaults for a config without the section. Throws engine::JsonFieldError for a length of
    // 0 or less, a sweep outside 0 to 360 degrees or a throw outside the attack's time.
    static MeleeLook FromJson(const nlohmann::json& config, int defaultAttacksAmount);
};

} // namespace vexium
