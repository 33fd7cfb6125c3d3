#pragma once

#include "core/pooling/PoolSettings.h"
#include "core/pooling/PoolTemplate.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace vexium {

// The pooling service's settings: which templates get clones made in advance, and how many. Read
// from the data file "GameCore/RuntimeSystems/Pooling/PoolingSettings", whose entries name their
// templates; the game hands over the templates it has by name.
class PoolingSettingsContainer {
public:
    static constexpr std::string_view ResourcePath = "GameCore/RuntimeSystems/Pooling/PoolingSettings";

    PoolingSettingsContainer() = default;
    PoolingSettingsContainer(bool usePoolingService, std::vector<PoolSettings> poolsSettings)
        : usePoolingService_(usePoolingService), poolsSettings_(std::move(poolsSettings)) {}

    // The file's entries whose template is among `templates`, in file order; an entry naming a
    // template the game does not have is reported in the log and skipped. A missing file, or one
    // with a refused field, gives the defaults: pooling on, an empty list (and a logged error).
    static PoolingSettingsContainer Load(const engine::Resources& resources,
                                         const std::vector<PoolTemplateRef>& templates);
    // The same from the file's parsed text; throws naming a refused field.
    static PoolingSettingsContainer FromJson(const nlohmann::json& document,
                                             const std::vector<PoolTemplateRef>& templates);

    bool UsePoolingService() const { return usePoolingService_; }
    const std::vector<PoolSettings>& PoolsSettingsList() const { return poolsSettings_; }

private:
    bool usePoolingService_ = true;
    std::vector<PoolSettings> poolsSettings_;
};

} // namespace vexium
