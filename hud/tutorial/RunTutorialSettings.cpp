/*
 * Turns the tutorial's data file into settings, falling back to the built-in defaults when loading
 * yields nothing. Load goes through the shared data-file loader, while FromJson lays the fields
 * found over a default-built object.
 */
#include "hud/tutorial/RunTutorialSettings.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

#include <optional>

namespace vexium {

namespace {

// A key that is present but blank is an error, unlike a missing key, which keeps the default text.
std::string NonEmptyText(const engine::JsonValue& field) {
    std::string text = field.String();
    if (text.empty()) {
        field.Fail("is empty");
    }
    return text;
}

} // namespace

RunTutorialSettings RunTutorialSettings::Load(const engine::Resources& assets) {
    return LoadDataFile<RunTutorialSettings>(assets, kAssetPath, "RunTutorial")
        .value_or(RunTutorialSettings{});
}

RunTutorialSettings RunTutorialSettings::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    RunTutorialSettings settings;
    if (const std::optional<engine::JsonValue> message = root.Find("message")) {
        settings.message = NonEmptyText(*message);
    }
    if (const std::optional<engine::JsonValue> caption = root.Find("confirmCaption")) {
        settings.confirmCaption = NonEmptyText(*caption);
    }
    // An error in this group leaves FromJson altogether, so texts already read are dropped too.
    if (const std::optional<engine::JsonValue> group = root.Find("phaseOneStageTwo")) {
        settings.phaseOneStageTwo = PhaseOneStageTwoConfigSo::FromJson(*group);
    }
    return settings;
}

} // namespace vexium
