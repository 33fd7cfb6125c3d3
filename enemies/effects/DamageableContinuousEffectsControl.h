#pragma once

#include "core/types/WorldTextType.h"
#include "enemies/effects/ContinuousEffectEffectInfluenceInformation.h"
#include "enemies/effects/EffectInfluenceType.h"

#include <utility>
#include <vector>

namespace vexium {

// The continuous damage on one enemy: the damage per tick is the sum of the influences in force,
// each kept at the value it started with while its effect is refreshed. The enemy's damage intake
// owns one for all its lives and empties it at each new life.
class DamageableContinuousEffectsControl {
public:
    // Seconds between two ticks.
    static constexpr float DamageDelay = 0.2f;

    void InitializeEffectsControl();
    // Enters an influence when it starts (a refresh keeps the first value) and removes it when it
    // ends.
    void HandleContinuousDamageEvent(EffectInfluenceType effectInfluenceType, bool activated, float value,
                                     WorldTextType wtp);

    float ContinuousDamageValue() const { return continuousDamageValue_; }
    // The text of the first influence in force (the last one's once none is).
    WorldTextType ContinuousDamageTextType() const { return cwtp_; }

private:
    void RecalculateContinuousEffectsParams();

    // In the order the influences entered.
    std::vector<std::pair<EffectInfluenceType, ContinuousEffectEffectInfluenceInformation>>
        effectInfluenceInformationDict_;
    float continuousDamageValue_ = 0.0f;
    WorldTextType cwtp_ = WorldTextType::Burn;
};

} // namespace vexium
