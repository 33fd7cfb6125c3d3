#include "rewards/PresetLootLibrary.h"

#include "core/utilities/EnumExtensions.h"

#include <stdexcept>

namespace vexium {

PresetLootLibrary PresetLootLibrary::FromJson(const nlohmann::json& json) {
    PresetLootLibrary library;
    for (const nlohmann::json& entry : json.at("containers")) {
        auto container =
            std::make_shared<const PresetLootContainerSo>(PresetLootContainerSo::FromJson(entry));
        if (library.Find(container->enemyType)) {
            throw std::invalid_argument("the preset loot names " +
                                        EnumExtensions::NameOf(container->enemyType) + " twice");
        }
        library.Add(std::move(container));
    }
    return library;
}

} // namespace vexium
