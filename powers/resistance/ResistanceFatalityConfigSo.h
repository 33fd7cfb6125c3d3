#pragma once

#include "engine/persist/Resources.h"
#include "engine/physics/LayerMask.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// Resistance's tuning: how long the zone waits once the hero is in it, how much room a new spot
// needs and on which layers, how long its exit takes and how many spots a move tries.
class ResistanceFatalityConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/ResistanceFatality";

    struct Values {
        float changePlaceDuration = 3.0f;
        float saveZoneRadius = 0.85f;
        float deactivateDelay = 0.6f;
        int criticalTriesAmount = 200;
        engine::LayerMask checkLayerMask;
    };

    ResistanceFatalityConfigSo() = default;
    explicit ResistanceFatalityConfigSo(const Values& values) : values_(values) {}

    // The data file's tuning; the defaults (and an error in the log) when it cannot be read.
    static ResistanceFatalityConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value or a layer the game does not have.
    static ResistanceFatalityConfigSo FromJson(const nlohmann::json& json);

    // Seconds from the hero's entry to the zone's move.
    float ChangePlaceDuration() const { return values_.changePlaceDuration; }
    // The radius that must be free of colliders at a new spot.
    float SaveZoneRadius() const { return values_.saveZoneRadius; }
    // Seconds given to the zone's exit.
    float DeactivateDelay() const { return values_.deactivateDelay; }
    // Random spots tried per move.
    int CriticalTriesAmount() const { return values_.criticalTriesAmount; }
    // The layers whose colliders make a spot occupied.
    engine::LayerMask CheckLayerMask() const { return values_.checkLayerMask; }

private:
    Values values_;
};

} // namespace vexium
