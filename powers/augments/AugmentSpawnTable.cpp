#include "powers/augments/AugmentSpawnTable.h"

#include "powers/onhit/OnHitAugmentTemplates.h"
#include "powers/penetrate/PenetrateAugmentTemplate.h"
#include "powers/ricochet/RicochetAugmentTemplate.h"

#include <vector>

namespace vexium {

std::shared_ptr<const AugmentSpawnContainerSo> BuildAugmentSpawnContainer(const engine::Resources& assets) {
    using Table = AugmentSpawnContainerSo::SpawnDictionary;
    std::vector<Table::KeyValuePair> entries;
    entries.emplace_back(
        AugmentType::Ricochet,
        std::make_shared<const AugmentSpawnTemplateSo>(
            AugmentType::Ricochet, RicochetAugmentTemplate(std::make_shared<const RicochetAugmentConfigSo>(
                                       RicochetAugmentConfigSo::Load(assets)))));
    entries.emplace_back(
        AugmentType::Penetrate,
        std::make_shared<const AugmentSpawnTemplateSo>(
            AugmentType::Penetrate, PenetrateAugmentTemplate(std::make_shared<const PenetrateAugmentConfigSo>(
                                        PenetrateAugmentConfigSo::Load(assets)))));
    const auto add = [&entries](AugmentType type, engine::Prefab prefab) {
        entries.emplace_back(type, std::make_shared<const AugmentSpawnTemplateSo>(type, std::move(prefab)));
    };
    add(AugmentType::IceRounds, IceRoundsAugmentTemplate(assets));
    add(AugmentType::Headshot, HeadshotAugmentTemplate(assets));
    add(AugmentType::FireDamage, FireDamageAugmentTemplate(assets));
    add(AugmentType::BoneBreaker, BoneBreakerAugmentTemplate(assets));
    return std::make_shared<const AugmentSpawnContainerSo>(Table(std::move(entries)));
}

} // namespace vexium
