/*
 * Loads the two service identifiers from the settings asset through the shared data-file loader;
 * KeyText makes each one mandatory, so the keys are produced together or not at all.
 */
#include "online/platform/OnlineServiceKeys.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

std::string KeyText(const engine::JsonValue& root, std::string_view key) {
    const engine::JsonValue field = root[key];
    std::string text = field.String();
    // An empty text has the right type but identifies nothing, so it is refused like a missing
    // field.
    if (text.empty()) {
        field.Fail("must not be empty");
    }
    return text;
}

} // namespace

std::optional<OnlineServiceKeys> OnlineServiceKeys::Load(const engine::Resources& assets) {
    return LoadDataFile<OnlineServiceKeys>(assets, kAssetPath,
                                           {"Online service keys", "the online services stay off"});
}

OnlineServiceKeys OnlineServiceKeys::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    return {KeyText(root, "remoteSettingsEnvironmentId"), KeyText(root, "adMediationAppKey")};
}

} // namespace vexium
