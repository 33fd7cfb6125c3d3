#include "core/pooling/PoolingSettingsContainer.h"

#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <string>

namespace vexium {

PoolingSettingsContainer PoolingSettingsContainer::Load(const engine::Resources& resources,
                                                        const std::vector<PoolTemplateRef>& templates) {
    const std::optional<nlohmann::json> document = resources.LoadJson(ResourcePath);
    if (!document) {
        engine::Log::Error("PoolingService: there are no pooling settings at " + std::string(ResourcePath));
        return {};
    }
    return FromJson(*document, templates);
}

PoolingSettingsContainer PoolingSettingsContainer::FromJson(const nlohmann::json& document,
                                                            const std::vector<PoolTemplateRef>& templates) {
    PoolingSettingsContainer settings;
    try {
        const engine::JsonValue root(document, std::string(ResourcePath));
        settings.usePoolingService_ = root.BoolOr("usePoolingService", true);
        const std::optional<engine::JsonValue> list = root.Find("poolsSettings");
        if (!list) {
            return settings;
        }
        for (const engine::JsonValue& entry : list->Elements()) {
            const std::string name = entry["original"].String();
            // Clones made in advance, for the whole session.
            const int amount = entry["amount"].IntIn(0, 100000);
            const auto found =
                std::find_if(templates.begin(), templates.end(),
                             [&name](const PoolTemplateRef& t) { return t != nullptr && t->Name() == name; });
            if (found == templates.end()) {
                engine::Log::Error(
                    "PoolingService: the pooling settings name a template the game does not have: " + name);
                continue;
            }
            settings.poolsSettings_.emplace_back(*found, amount);
        }
    } catch (const engine::JsonFieldError& error) {
        engine::Log::Error(std::string("PoolingService: the pooling settings are not sound: ") +
                           error.what());
        settings.poolsSettings_.clear();
    }
    return settings;
}

} // namespace vexium
