#include "enemies/bosses/BossFenceVisualConfigSo.h"

#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

engine::Vector2 ReadVector(const engine::JsonValue& json) {
    const std::vector<engine::JsonValue> items = json.Elements();
    if (items.size() != 2) {
        json.Fail("must be [x, y]");
    }
    return {items[0].Float(), items[1].Float()};
}

} // namespace

BossFenceVisualConfigSo BossFenceVisualConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    BossFenceVisualConfigSo visual;
    visual.spawnTopCorners = root.BoolOr("spawnTopCorners", visual.spawnTopCorners);
    for (const auto& [name, entry] : root["parts"].Members()) {
        FencePart part{};
        bool known = false;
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
        look.defaultScale = ReadVector(entry["defaultScale"]);
        look.scaleFactor = ReadVector(entry["scaleFactor"]);
        look.renderOrder = entry.IntOr("renderOrder", 0);
        visual.fencePartsConfigsDict.Set(part, std::move(look));
    }
    return visual;
}

} // namespace vexium
