/*
 * Builds the lookup from each of five fatality types to its spawn template, loading every type's
 * configuration from the assets and passing it to that type's prefab factory.
 */
#include "composition/FatalitySpawnTable.h"

#include "powers/destruction/DestructionFatalityTemplate.h"
#include "powers/rampage/RampageFatalityTemplate.h"
#include "powers/resistance/ResistanceFatalityTemplate.h"
#include "powers/ruination/RuinationFatalityTemplate.h"
#include "powers/supremacy/SupremacyFatalityTemplate.h"

#include <utility>
#include <vector>

namespace vexium {

std::shared_ptr<const FatalitiesSpawnContainerSo>
BuildFatalitySpawnContainer(const engine::Resources& assets) {
    using Table = FatalitiesSpawnContainerSo::SpawnDictionary;
    std::vector<Table::KeyValuePair> entries;
    // The type is given once and used twice, as the table's key and inside the template, so the
    // two cannot disagree.
    const auto add = [&entries](FatalityType type, engine::Prefab prefab) {
        entries.emplace_back(type, std::make_shared<const FatalitySpawnTemplateSo>(type, std::move(prefab)));
    };
    // The configuration is loaded now, during the build, and shared as const, so the prefab can
    // hold it beyond this call without changing it.
    add(FatalityType::Supremacy, SupremacyFatalityTemplate(std::make_shared<const SupremacyFatalityConfigSo>(
                                     SupremacyFatalityConfigSo::Load(assets))));
    add(FatalityType::Destruction,
        DestructionFatalityTemplate(
            std::make_shared<const DestructionFatalityConfigSo>(DestructionFatalityConfigSo::Load(assets))));
    add(FatalityType::Ruination, RuinationFatalityTemplate(std::make_shared<const RuinationFatalityConfigSo>(
                                     RuinationFatalityConfigSo::Load(assets))));
    add(FatalityType::Rampage, RampageFatalityTemplate(std::make_shared<const RampageFatalityConfigSo>(
                                   RampageFatalityConfigSo::Load(assets))));
    add(FatalityType::Resistance,
        ResistanceFatalityTemplate(
            std::make_shared<const ResistanceFatalityConfigSo>(ResistanceFatalityConfigSo::Load(assets))));
    // The entries are moved into the table, which is then shared as const. A type without an `add`
    // call above has no entry in it.
    return std::make_shared<const FatalitiesSpawnContainerSo>(Table(std::move(entries)));
}

} // namespace vexium
