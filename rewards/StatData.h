#pragma once

#include <string>
#include <utility>

namespace vexium {

// One stat line's content: the value in percent, its label and icon, and whether lower is better
// for it (a reload time, what strengthens the enemies).
struct StatData {
    StatData(float statValue, std::string description, std::string statSprite, bool isInverted = false)
        : StatValue(statValue), Description(std::move(description)), StatSprite(std::move(statSprite)),
          IsInverted(isInverted) {}

    float StatValue = 0.0f;
    std::string Description;
    std::string StatSprite;
    bool IsInverted = false;
};

} // namespace vexium
