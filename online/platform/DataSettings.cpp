/*
 * Reads the energy figures out of settings JSON and names the first one a text lacks.
 */
#include "online/platform/DataSettings.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"
#include "online/platform/RemoteSettingsFields.h"

namespace vexium {

std::optional<std::string> DataSettings::MissingField(const nlohmann::json& json) {
    // Keep these names in step with those FromJson reads, or a missing figure goes unreported.
    return MissingRemoteSettingsField(RemoteSettingsBlock(json, "energy"), "energy",
                                      {"restoreTime", "max", "gemPrice"});
}

std::optional<DataSettings> DataSettings::Load(const engine::Resources& assets) {
    return LoadDataFile<DataSettings>(assets, kAssetPath, "Data settings");
}

DataSettings DataSettings::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    DataSettings settings;
    if (const std::optional<engine::JsonValue> energy = root.Find("energy")) {
        // The values fill EnergySettings in declaration order; all three are int, so a swapped
        // pair would still compile.
        settings.energy = {RemoteSettingsNumber(*energy, "restoreTime"), RemoteSettingsNumber(*energy, "max"),
                           RemoteSettingsNumber(*energy, "gemPrice")};
    }
    return settings;
}

} // namespace vexium
