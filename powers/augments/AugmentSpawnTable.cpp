#include "powers/augments/AugmentSpawnTable.h"

#include "powers/cliprelease/ClipReleaseAugmentTemplate.h"
#include "powers/deathbullets/DeathBulletsAugmentTemplate.h"
#include "powers/explosions/ExplosionAugmentTemplates.h"
#include "powers/penetrate/PenetrateAugmentTemplate.h"
#include "powers/ricochet/RicochetAugmentTemplate.h"
#include "powers/toxicvenom/ToxicVenomAugmentTemplate.h"
#include "powers/waiver/WaiverAugmentTemplate.h"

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
    entries.emplace_back(
        AugmentType::ClipRelease,
        std::make_shared<const AugmentSpawnTemplateSo>(
            AugmentType::ClipRelease, ClipReleaseAugmentTemplate(std::make_shared<const ClipReleaseConfigSo>(
                                          ClipReleaseConfigSo::Load(assets)))));
    entries.emplace_back(AugmentType::DeathBullets,
                         std::make_shared<const AugmentSpawnTemplateSo>(
                             AugmentType::DeathBullets,
                             DeathBulletsAugmentTemplate(std::make_shared<const DeathBulletsConfigSo>(
                                 DeathBulletsConfigSo::Load(assets)))));
    entries.emplace_back(AugmentType::ExplodingRound,
                         std::make_shared<const AugmentSpawnTemplateSo>(
                             AugmentType::ExplodingRound,
                             ExplodingRoundsAugmentTemplate(std::make_shared<const ExplosionConfigSo>(
                                 ExplosionConfigSo::LoadExplodingRounds(assets)))));
    entries.emplace_back(AugmentType::ExplodingEnemy,
                         std::make_shared<const AugmentSpawnTemplateSo>(
                             AugmentType::ExplodingEnemy,
                             ExplodingEnemiesAugmentTemplate(std::make_shared<const ExplosionConfigSo>(
                                 ExplosionConfigSo::LoadExplodingEnemies(assets)))));
    entries.emplace_back(
        AugmentType::ToxicVenom,
        std::make_shared<const AugmentSpawnTemplateSo>(
            AugmentType::ToxicVenom, ToxicVenomAugmentTemplate(std::make_shared<const ToxicVenomConfigSo>(
                                         ToxicVenomConfigSo::Load(assets)))));
    entries.emplace_back(
        AugmentType::Waiver,
        std::make_shared<const AugmentSpawnTemplateSo>(
            AugmentType::Waiver, WaiverAugmentTemplate(std::make_shared<const WaiverAugmentConfigSo>(
                                     WaiverAugmentConfigSo::Load(assets)))));
    return std::make_shared<const AugmentSpawnContainerSo>(Table(std::move(entries)));
}

} // namespace vexium
