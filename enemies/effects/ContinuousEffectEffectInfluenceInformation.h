#pragma once

#include "core/types/WorldTextType.h"

namespace vexium {

// One continuous-damage influence in force: its damage per tick and the text its ticks show.
class ContinuousEffectEffectInfluenceInformation {
public:
    ContinuousEffectEffectInfluenceInformation(float value, WorldTextType worldTextType)
        : value_(value), worldTextType_(worldTextType) {}

    float Value() const { return value_; }
    WorldTextType GetWorldTextType() const { return worldTextType_; }

private:
    float value_;
    WorldTextType worldTextType_;
};

} // namespace vexium
