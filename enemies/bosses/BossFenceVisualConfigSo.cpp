#include "enemies/bosses/BossFenceVisualConfigSo.h"

#include "core/utilities/JsonVector.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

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
        look.defaultScale = ReadVector2(entry["defaultScale"]);
        look.scaleFactor = ReadVector2(entry["scaleFactor"]);
        look.renderOrder = entry.IntOr("renderOrder", 0);
        visual.fencePartsConfigsDict.Set(part, std::move(look));
    }
    return visual;
}

} // namespace vexium
