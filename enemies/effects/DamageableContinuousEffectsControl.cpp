/*
 * Keeps the total damage per tick of the influences on an enemy: each accepted start or end
 * changes the list and then rebuilds the total and the text from it.
 */
#include "enemies/effects/DamageableContinuousEffectsControl.h"

#include <algorithm>

namespace vexium {

void DamageableContinuousEffectsControl::InitializeEffectsControl() {
    effectInfluenceInformationDict_.clear();
    continuousDamageValue_ = 0.0f;
}

void DamageableContinuousEffectsControl::HandleContinuousDamageEvent(EffectInfluenceType effectInfluenceType,
                                                                     bool activated, float value,
                                                                     WorldTextType wtp) {
    const auto stored =
        std::find_if(effectInfluenceInformationDict_.begin(), effectInfluenceInformationDict_.end(),
                     [effectInfluenceType](const auto& entry) { return entry.first == effectInfluenceType; });
    if (activated) {
        if (stored != effectInfluenceInformationDict_.end()) {
            return;
        }
        effectInfluenceInformationDict_.emplace_back(effectInfluenceType,
                                                     ContinuousEffectEffectInfluenceInformation(value, wtp));
    } else {
        // An end with no stored start, such as one arriving after InitializeEffectsControl emptied
        // the list, changes nothing.
        if (stored == effectInfluenceInformationDict_.end()) {
            return;
        }
        // Erasing from the vector keeps the others in order of entry, on which the choice of text
        // depends.
        effectInfluenceInformationDict_.erase(stored);
    }
    RecalculateContinuousEffectsParams();
}

// Summed afresh rather than adjusted, so rounding errors do not build up over many changes:
// influences of 2 and 3 give 5, and once the first ends, 3.
void DamageableContinuousEffectsControl::RecalculateContinuousEffectsParams() {
    continuousDamageValue_ = 0.0f;
    if (effectInfluenceInformationDict_.empty()) {
        return;
    }
    for (const auto& [type, information] : effectInfluenceInformationDict_) {
        continuousDamageValue_ += information.Value();
    }
    cwtp_ = effectInfluenceInformationDict_.front().second.GetWorldTextType();
}

} // namespace vexium
