/*
 * Loads the preset containers into a library keyed by enemy kind.
 */
#include "rewards/PresetLootLibrary.h"

#include "core/utilities/EnumExtensions.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

PresetLootLibrary PresetLootLibrary::FromJson(const nlohmann::json& json) {
    PresetLootLibrary library;
    for (const engine::JsonValue& entry : engine::JsonValue(json)["containers"].Elements()) {
        auto container = std::make_shared<const PresetLootContainerSo>(PresetLootContainerSo::Read(entry));
        // The lookup must come before Add, which assigns by key and would silently replace the
        // first container of a repeated kind.
        if (library.Find(container->enemyType)) {
            entry["enemyType"].Fail("the preset loot names " + EnumExtensions::NameOf(container->enemyType) +
                                    " twice");
        }
        library.Add(std::move(container));
    }
    return library;
}

} // namespace vexium
