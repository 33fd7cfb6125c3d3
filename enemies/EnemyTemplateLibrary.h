#pragma once

#include "core/types/EnemyType.h"
#include "enemies/EnemyTemplate.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {
class Resources;
}

namespace vexium {

// Every enemy kind's template and base stats, read from one data file per kind
// ("Enemies/<kind>", e.g. "Enemies/Bluo").
class EnemyTemplateLibrary {
public:
    static constexpr std::string_view kAssetFolder = "Enemies/";

    // Every kind but Undefined. A missing or unsound file is logged and leaves its kind out.
    static EnemyTemplateLibrary Load(const engine::Resources& assets);
    // One kind's file; throws on a missing field, an unknown name or a kind that does not match.
    static EnemyTemplate FromJson(const nlohmann::json& json, EnemyType expected);

    // nullptr for a kind without a template.
    const EnemyTemplate* Find(EnemyType type) const;
    std::size_t Count() const { return templates_.size(); }

private:
    std::map<EnemyType, EnemyTemplate> templates_;
};

} // namespace vexium
