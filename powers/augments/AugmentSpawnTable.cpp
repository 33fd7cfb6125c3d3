/*
 * Builds the read-only table in which AugmentSpawnService later looks augments up. Each entry
 * pairs a type with a prefab, and the prefab is made here from tuning data read through the given
 * resources. The entries are gathered in a plain vector first and turned into the dictionary in
 * one step at the end. The result holds templates, not live powers; those appear when the service
 * instantiates a copy.
 */
#include "powers/augments/AugmentSpawnTable.h"

#include "powers/airstrike/AirStrikeAugmentTemplate.h"
#include "powers/cliprelease/ClipReleaseAugmentTemplate.h"
#include "powers/deathbullets/DeathBulletsAugmentTemplate.h"
#include "powers/doubleweapon/DoubleWeaponAugmentTemplate.h"
#include "powers/explosions/ExplosionAugmentTemplates.h"
#include "powers/killerdrone/KillerDroneAugmentTemplate.h"
#include "powers/knuckles/KnucklesAugmentTemplate.h"
#include "powers/magnet/MagnetAugmentTemplate.h"
#include "powers/onhit/OnHitAugmentTemplates.h"
#include "powers/penetrate/PenetrateAugmentTemplate.h"
#include "powers/reloadtaser/ReloadTaserAugmentTemplate.h"
#include "powers/ricochet/RicochetAugmentTemplate.h"
#include "powers/shield/ShieldAugmentTemplate.h"
#include "powers/toxicvenom/ToxicVenomAugmentTemplate.h"
#include "powers/waiver/WaiverAugmentTemplate.h"

#include <utility>
#include <vector>

namespace vexium {

std::shared_ptr<const AugmentSpawnContainerSo> BuildAugmentSpawnContainer(const engine::Resources& assets) {
    using Table = AugmentSpawnContainerSo::SpawnDictionary;
    std::vector<Table::KeyValuePair> entries;
    // Captures entries by reference and so must not outlive this function. The type goes in twice,
    // as the dictionary key and inside the template object, so the two agree for each entry added
    // this way.
    const auto add = [&entries](AugmentType type, engine::Prefab prefab) {
        entries.emplace_back(type, std::make_shared<const AugmentSpawnTemplateSo>(type, std::move(prefab)));
    };
    // The configuration is loaded while the table is built and handed over as a shared pointer to
    // const, so the template can keep it after this function returns without copying it. A new
    // augment needs such a line here: without one, ContainsAugment answers false for its type and
    // SpawnAugment returns nullptr.
    add(AugmentType::Ricochet, RicochetAugmentTemplate(std::make_shared<const RicochetAugmentConfigSo>(
                                   RicochetAugmentConfigSo::Load(assets))));
    add(AugmentType::Penetrate, PenetrateAugmentTemplate(std::make_shared<const PenetrateAugmentConfigSo>(
                                    PenetrateAugmentConfigSo::Load(assets))));
    // These five take the resources themselves instead of a loaded configuration.
    add(AugmentType::IceRounds, IceRoundsAugmentTemplate(assets));
    add(AugmentType::Headshot, HeadshotAugmentTemplate(assets));
    add(AugmentType::FireDamage, FireDamageAugmentTemplate(assets));
    add(AugmentType::BoneBreaker, BoneBreakerAugmentTemplate(assets));
    add(AugmentType::BrainDerailer, BrainDerailleurAugmentTemplate(assets));
    add(AugmentType::ClipRelease, ClipReleaseAugmentTemplate(std::make_shared<const ClipReleaseConfigSo>(
                                      ClipReleaseConfigSo::Load(assets))));
    add(AugmentType::DeathBullets, DeathBulletsAugmentTemplate(std::make_shared<const DeathBulletsConfigSo>(
                                       DeathBulletsConfigSo::Load(assets))));
    // Exploding rounds and exploding enemies share one configuration class, so the loader chosen
    // is what sets their tuning apart; swapping the two loaders would still compile.
    add(AugmentType::ExplodingRound, ExplodingRoundsAugmentTemplate(std::make_shared<const ExplosionConfigSo>(
                                         ExplosionConfigSo::LoadExplodingRounds(assets))));
    add(AugmentType::ExplodingEnemy,
        ExplodingEnemiesAugmentTemplate(
            std::make_shared<const ExplosionConfigSo>(ExplosionConfigSo::LoadExplodingEnemies(assets))));
    add(AugmentType::ToxicVenom, ToxicVenomAugmentTemplate(std::make_shared<const ToxicVenomConfigSo>(
                                     ToxicVenomConfigSo::Load(assets))));
    add(AugmentType::Waiver, WaiverAugmentTemplate(std::make_shared<const WaiverAugmentConfigSo>(
                                 WaiverAugmentConfigSo::Load(assets))));
    add(AugmentType::AirStrike,
        AirStrikeAugmentTemplate(std::make_shared<const AirStrikeConfigSo>(AirStrikeConfigSo::Load(assets))));
    add(AugmentType::KillerDrone, KillerDroneAugmentTemplate(std::make_shared<const KillerDroneConfigSo>(
                                      KillerDroneConfigSo::Load(assets))));
    add(AugmentType::ReloadTaser,
        ReloadTaserAugmentTemplate(
            std::make_shared<const ReloadTaserAugmentConfigSo>(ReloadTaserAugmentConfigSo::Load(assets))));
    add(AugmentType::Knuckles, KnucklesAugmentTemplate(std::make_shared<const KnucklesAugmentConfigSo>(
                                   KnucklesAugmentConfigSo::Load(assets))));
    add(AugmentType::Magnet, MagnetAugmentTemplate(std::make_shared<const MagnetAugmentConfigSo>(
                                 MagnetAugmentConfigSo::Load(assets))));
    add(AugmentType::DoubleWeapon, DoubleWeaponAugmentTemplate(std::make_shared<const DoubleWeaponConfigSo>(
                                       DoubleWeaponConfigSo::Load(assets))));
    add(AugmentType::Shield, ShieldAugmentTemplate(std::make_shared<const ShieldAugmentConfigSo>(
                                 ShieldAugmentConfigSo::Load(assets))));
    // The vector is moved from, so no entry may be added past this line.
    return std::make_shared<const AugmentSpawnContainerSo>(Table(std::move(entries)));
}

} // namespace vexium
