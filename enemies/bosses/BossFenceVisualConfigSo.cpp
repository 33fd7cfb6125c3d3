/*
 * Reads the look of a boss fence from JSON, starting from the struct's defaults and adding one
 * entry for each named part. A part left out gets no entry, so GetVisualConfig returns nullptr for
 * it and BossFenceService builds no segments of that part.
 */
#include "enemies/bosses/BossFenceVisualConfigSo.h"

#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// A scale both ways, from `least` up: a fence part of no size, or of a negative one, draws nothing.
engine::Vector2 ReadScale(const engine::JsonValue& json, float least) {
    const std::vector<engine::JsonValue> items = json.Elements();
    // Checked before the two items are indexed below.
    if (items.size() != 2) {
        json.Fail("must be [x, y]");
    }
    return {items[0].FloatIn(least, 100.0f), items[1].FloatIn(least, 100.0f)};
}

} // namespace

BossFenceVisualConfigSo BossFenceVisualConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    BossFenceVisualConfigSo visual;
    visual.spawnTopCorners = root.BoolOr("spawnTopCorners", visual.spawnTopCorners);
    for (const auto& [name, entry] : root["parts"].Members()) {
        FencePart part{};
        bool known = false;
        // The name must match an enum name exactly, including its case.
        for (const EnumNameEntry<FencePart>& candidate : EnumNames<FencePart>::entries) {
            if (candidate.name == name) {
                part = candidate.value;
                known = true;
            }
        }
        if (!known) {
            entry.Fail("is no fence part (Bottom, Top, Left, Right, Corners)");
        }
        FencePartVisualConfig look;
        look.fencePartSprite = entry["sprite"].String();
        look.defaultScale = ReadScale(entry["defaultScale"], 0.01f);
        // Zero is allowed here, unlike in the default scale, so that a segment can grow along one
        // axis and keep its thickness on the other.
        look.scaleFactor = ReadScale(entry["scaleFactor"], 0.0f);
        look.renderOrder = entry.IntOr("renderOrder", 0);
        visual.fencePartsConfigsDict.Set(part, std::move(look));
    }
    return visual;
}

} // namespace vexium
