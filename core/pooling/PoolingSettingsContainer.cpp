/*
 * Reads from a JSON document which templates get clones in advance and how many. Load fetches the
 * document through LoadDataFile, and FromJson matches each entry by name to the templates passed
 * in. A missing list or an unknown name leads to fewer pools, not to a failed load.
 */
#include "core/pooling/PoolingSettingsContainer.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <string>

namespace vexium {

PoolingSettingsContainer PoolingSettingsContainer::Load(const engine::Resources& resources,
                                                        const std::vector<PoolTemplateRef>& templates) {
    // When the loader gives no value, default-built settings take its place.
    return LoadDataFile<PoolingSettingsContainer>(
               resources, ResourcePath, "PoolingService",
               [&templates](const nlohmann::json& document) { return FromJson(document, templates); })
        .value_or(PoolingSettingsContainer{});
}

PoolingSettingsContainer PoolingSettingsContainer::FromJson(const nlohmann::json& document,
                                                            const std::vector<PoolTemplateRef>& templates) {
    PoolingSettingsContainer settings;
    const engine::JsonValue root(document);
    settings.usePoolingService_ = root.BoolOr("usePoolingService", true);
    const std::optional<engine::JsonValue> list = root.Find("poolsSettings");
    if (!list) {
        return settings;
    }
    for (const engine::JsonValue& entry : list->Elements()) {
        const std::string name = entry["original"].String();
        // Clones made in advance, for the whole session.
        const int amount = entry["amount"].IntIn(0, 100000);
        // The null test guards the Name() call. If two templates share a name, the first in the
        // list wins.
        const auto found =
            std::find_if(templates.begin(), templates.end(),
                         [&name](const PoolTemplateRef& t) { return t != nullptr && t->Name() == name; });
        if (found == templates.end()) {
            engine::Log::Error(
                "PoolingService: the pooling settings name a template the game does not have: " + name);
            // Drops this entry alone; the ones after it are still read.
            continue;
        }
        // Entries are not merged: a template listed twice with 10 and 5 reaches AddPool twice and
        // ends with 15 clones.
        settings.poolsSettings_.emplace_back(*found, amount);
    }
    return settings;
}

} // namespace vexium
