#include "hud/HudSettings.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

#include <optional>

namespace vexium {

namespace {

// A countdown of an hour would stand for no countdown at all.
constexpr int kMaxReviveSeconds = 3600;

} // namespace

HudSettings HudSettings::Load(const engine::Resources& assets) {
    return LoadDataFile<HudSettings>(assets, kAssetPath, "GameplayHud").value_or(HudSettings{});
}

HudSettings HudSettings::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    HudSettings settings;
    if (const std::optional<engine::JsonValue> seconds = root.Find("treasureHunterReviveSeconds")) {
        settings.treasureHunterReviveSeconds = seconds->IntIn(1, kMaxReviveSeconds);
    }
    return settings;
}

} // namespace vexium
