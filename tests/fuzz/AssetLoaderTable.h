/*
 * Pairs asset names with parse calls of one common shape, in a single table that is built once and
 * shared by its callers. A lookup by name prefers the entry with exactly that name and falls back
 * to a folder entry; the caller then hands the parsed JSON to the entry's load. What the loaders
 * build is thrown away, so a load tells its caller only whether it returned or threw. The fuzz
 * target skips the lookup and picks entries by position, which makes the order of the table matter
 * as well as its content.
 */
#pragma once

// Which loader reads each data file under assets/: one entry per file, or per folder of files of one
// kind (an enemy's file, a weapon's, a location's). The asset fuzz target feeds them arbitrary text,
// and a test checks that every shipped file has its entry and that its loader takes it.

#include "core/pooling/PoolingSettingsContainer.h"
#include "core/types/EnemyType.h"
#include "data/ItemPictureTables.h"
#include "data/augments/AugmentDataTable.h"
#include "data/augments/StatsByAugmentSO.h"
#include "data/evolve/LevelTreeConfigSO.h"
#include "data/hub/EconomySO.h"
#include "data/locations/ChapterChestSO.h"
#include "data/tasks/DailyWeeklyTaskTables.h"
#include "data/weapons/WeaponDataTable.h"
#include "enemies/EnemyLocationMultipliersContainerSo.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/PuddleStats.h"
#include "enemies/bosses/BossFenceConfigSo.h"
#include "enemies/bosses/BossFenceVisualConfigSo.h"
#include "enemies/bosses/BossProjectileAssets.h"
#include "enemies/effects/EnemyEffectVisualAssets.h"
#include "enemies/navigation/RaycastNavigationAssets.h"
#include "enemies/projectiles/EnemyProjectileAssets.h"
#include "enemies/shared/LocationLayout.h"
#include "enemies/spawning/EnemiesSpawnSystemDistributionConfigSo.h"
#include "enemies/spawning/EnemySpawnSystemSettings.h"
#include "hero/HeroStatsSO.h"
#include "hud/CameraShakeConfig.h"
#include "hud/HudSettings.h"
#include "hud/WorldTextTemplate.h"
#include "hud/tutorial/RunTutorialSettings.h"
#include "menus/locations/LocationStories.h"
#include "menus/settings/PublisherLinks.h"
#include "menus/tasks/DailyWeeklyTaskRewardsSO.h"
#include "menus/tutorial/MenuTutorialTexts.h"
#include "online/platform/DataSettings.h"
#include "online/platform/OnlineServiceKeys.h"
#include "online/platform/StoreSettings.h"
#include "popups/NarrativeTexts.h"
#include "popups/RewardIconSets.h"
#include "popups/levelup/LevelUpSO.h"
#include "powers/airstrike/AirStrikeConfigSo.h"
#include "powers/bonebreaker/BoneBreakerConfigSo.h"
#include "powers/brainderailleur/BrainDerailleurConfigSo.h"
#include "powers/cliprelease/ClipReleaseConfigSo.h"
#include "powers/deathbullets/DeathBulletsConfigSo.h"
#include "powers/destruction/DestructionFatalityConfigSo.h"
#include "powers/doubleweapon/DoubleWeaponConfigSo.h"
#include "powers/explosions/ExplosionConfigSo.h"
#include "powers/firedamage/FireDamageConfigSo.h"
#include "powers/headshot/HeadshotAugmentConfigSo.h"
#include "powers/icerounds/IceRoundsAugmentConfigSo.h"
#include "powers/killerdrone/KillerDroneConfigSo.h"
#include "powers/knuckles/KnucklesAugmentConfigSo.h"
#include "powers/magnet/MagnetAugmentConfigSo.h"
#include "powers/model/AugmentsToSynergiesContainerSo.h"
#include "powers/model/FatalitiesAttachedAugmentsConfigSo.h"
#include "powers/model/FatalitiesRenderContainerSo.h"
#include "powers/penetrate/PenetrateAugmentConfigSo.h"
#include "powers/rampage/RampageFatalityConfigSo.h"
#include "powers/reloadtaser/ReloadTaserAugmentConfigSo.h"
#include "powers/resistance/ResistanceFatalityConfigSo.h"
#include "powers/ricochet/RicochetAugmentConfigSo.h"
#include "powers/ruination/RuinationFatalityConfigSo.h"
#include "powers/shield/ShieldAugmentConfigSo.h"
#include "powers/supremacy/SupremacyFatalityConfigSo.h"
#include "powers/synergies/SynergiesContainerSo.h"
#include "powers/toxicvenom/ToxicVenomConfigSo.h"
#include "powers/waiver/WaiverAugmentConfigSo.h"
#include "rewards/CardStatIconsSO.h"
#include "rewards/ChestDroppableSO.h"
#include "rewards/DroppableCollectorConfigSo.h"
#include "rewards/DroppableRepartisationSystemSO.h"
#include "rewards/ExperienceValuesConfigurationSo.h"
#include "rewards/LevelUpSO.h"
#include "rewards/LocationLootContainerSo.h"
#include "rewards/LocationLootEnemiesDropLimitationSo.h"
#include "rewards/LocationLootRandomConfigSo.h"
#include "rewards/LuckyTrainFirstActivationService.h"
#include "rewards/LuckyTrainSpawnContainerSo.h"
#include "rewards/PresetLootLibrary.h"
#include "weapons/MeleeLook.h"
#include "weapons/WeaponSO.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace asset_fuzz {

// `variant` is the file's own name within a folder entry (an enemy kind, a weapon); a loader refuses
// a bad file by throwing.
struct AssetLoader {
    // A file as the resources name it ("Data/Weapons"), or a folder ("Enemies/") for the files of
    // that folder that have no entry of their own.
    std::string_view file;
    // Called with a variant for every entry, though only the "Enemies/" loader looks at it; the
    // others leave the parameter unnamed, so the fuzz target can pass an enemy kind whichever
    // entry it picked. Nothing is returned, so an exception is the only sign of refusal. It has to
    // derive from std::exception, because that is all the fuzz target catches: another thrown type
    // would end the run as a crash.
    std::function<void(const nlohmann::json&, std::string_view variant)> load;
};

// Makes the entry for a type whose static FromJson needs nothing but the JSON. Entries that need
// more write their own lambda, as "Data/ChapterChests" does to pass a second argument and
// "Data/BossFence" to read two objects out of one file. The name is kept as a view and not copied,
// so it must outlive the table; the string literals used below do.
template <class T> AssetLoader Plain(std::string_view file) {
    // The lambda captures nothing: T is fixed at compile time, which lets entries for unrelated
    // types share one std::function signature. The cast to void shows that the result is dropped
    // on purpose, since only the parsing itself is wanted.
    return {file, [](const nlohmann::json& json, std::string_view) { (void)T::FromJson(json); }};
}

// Turns the variant of an "Enemies/" file into the enum value its loader needs; for "Enemies/Bluo"
// the variant is "Bluo". The fuzz target draws its names from the same entries array, so there the
// search always succeeds, and the throw is reached only by a caller that passes some other name.
inline vexium::EnemyType EnemyKindNamed(std::string_view name) {
    for (const vexium::EnumNameEntry<vexium::EnemyType>& kind :
         vexium::EnumNames<vexium::EnemyType>::entries) {
        // Compares the text exactly, so case counts: "bluo" would not match an entry named "Bluo".
        if (kind.name == name) {
            return kind.value;
        }
    }
    // An unknown kind is refused in the same way as a bad file, by an exception derived from
    // std::exception. The view is copied into a std::string first because a literal and a
    // string_view cannot be joined with +.
    throw std::invalid_argument("no enemy kind " + std::string(name));
}

// Hands out one table for the whole program: the static inside an inline function is shared by
// every source file that includes this header. The vector is const and never grows after it is
// built, so pointers to its entries, such as those LoaderOf returns, stay valid until static
// destruction.
inline const std::vector<AssetLoader>& AssetLoaders() {
    // Built on the first call only, so the fuzz target can ask for it on every input at little
    // cost. Positions count from 0: a first byte of 7 picks "Data/ChapterChests". Even an entry
    // added at the end shifts the fuzz target's extra choices, which start at loaders.size(), and
    // changes the modulus that larger bytes wrap around. The table and the extras together must
    // stay within 256, or one byte could not reach them all. The two LevelUpSO types, in vexium
    // and in vexium::levelup, are different classes that read different files.
    static const std::vector<AssetLoader> loaders = {
        Plain<vexium::WeaponDataTable>("Data/Weapons"),
        Plain<vexium::AugmentDataTable>("Data/Augments"),
        Plain<vexium::LevelTreeConfigSO>("Data/EvolveTree"),
        Plain<vexium::DailyWeeklyTaskTables>("Data/TasksTables"),
        Plain<vexium::HeroStatsSO>("Data/HeroStats"),
        Plain<vexium::EconomySO>("Data/Economy"),
        Plain<vexium::ItemPictureTables>("Data/ItemPictures"),
        {"Data/ChapterChests", [](const nlohmann::json& json,
                                  std::string_view) { (void)vexium::ChapterChestSO::FromJson(json, 9); }},
        Plain<vexium::HudSettings>("Data/Hud"),
        Plain<vexium::CameraShakeConfig>("Data/HeroHitCameraShake"),
        Plain<vexium::EnemySpawnSystemSettings>("Data/EnemySpawnSystem"),
        Plain<vexium::EnemiesSpawnSystemDistributionConfigSo>("Data/EnemiesSpawnDistribution"),
        {"Data/BossFence",
         [](const nlohmann::json& json, std::string_view) {
             (void)vexium::BossFenceConfigSo::FromJson(json.at("config"));
             (void)vexium::BossFenceVisualConfigSo::FromJson(json.at("visual"));
         }},
        Plain<vexium::EnemyLocationMultipliersContainerSo>("Enemies/LocationMultipliers"),
        Plain<vexium::PuddleStats>("Enemies/Puddles"),
        Plain<vexium::EnemyEffectVisualAssets>("Enemies/EffectVisuals"),
        Plain<vexium::RaycastNavigationAssets>("Enemies/RaycastNavigation"),
        Plain<vexium::BossProjectileAssets>("Enemies/BossProjectiles"),
        Plain<vexium::EnemyProjectileAssets>("Enemies/Projectiles"),
        {"Enemies/",
         [](const nlohmann::json& json, std::string_view kind) {
             (void)vexium::EnemyTemplateLibrary::FromJson(json, EnemyKindNamed(kind));
         }},
        Plain<vexium::LocationLayout>("Locations/"),
        {"Weapons/",
         [](const nlohmann::json& json, std::string_view) {
             (void)vexium::WeaponTuning::FromJson(json);
             (void)vexium::MeleeLook::FromJson(json, 1);
         }},
        Plain<vexium::ChestDroppableSO>("Loot/Chest"),
        Plain<vexium::LocationLootRandomConfigSo>("Loot/DropZone"),
        Plain<vexium::DroppableCollectorConfigSo>("Loot/DroppableCollector"),
        Plain<vexium::ExperienceValuesConfigurationSo>("Loot/ExperienceValues"),
        Plain<vexium::LocationLootContainerSo>("Loot/LocationLoot"),
        Plain<vexium::PresetLootLibrary>("Loot/PresetLoot"),
        Plain<vexium::LocationLootEnemiesDropLimitationSo>("Loot/RandomLootEnemies"),
        Plain<vexium::CardStatIconsSO>("Rewards/CardStatIcons"),
        Plain<vexium::DroppableRepartisationSystemSO>("Rewards/DroppableRepartisation"),
        Plain<vexium::LevelUpSO>("Rewards/LevelUp"),
        Plain<vexium::LuckyTrainFirstRunConfigSo>("Rewards/LuckyTrainFirstRun"),
        Plain<vexium::LuckyTrainSpawnContainerSo>("Rewards/LuckyTrainSpawn"),
        Plain<vexium::StatsByAugmentSO>("Rewards/StatCards"),
        Plain<vexium::AugmentsToSynergiesContainerSo>("Powers/AugmentsToSynergies"),
        Plain<vexium::RicochetAugmentConfigSo>("Powers/RicochetAugment"),
        Plain<vexium::PenetrateAugmentConfigSo>("Powers/PenetrateAugment"),
        Plain<vexium::ClipReleaseConfigSo>("Powers/ClipReleaseAugment"),
        Plain<vexium::DeathBulletsConfigSo>("Powers/DeathBulletsAugment"),
        Plain<vexium::ExplosionConfigSo>("Powers/ExplodingRoundsAugment"),
        Plain<vexium::ExplosionConfigSo>("Powers/ExplodingEnemiesAugment"),
        Plain<vexium::ToxicVenomConfigSo>("Powers/ToxicVenomAugment"),
        Plain<vexium::WaiverAugmentConfigSo>("Powers/WaiverAugment"),
        Plain<vexium::AirStrikeConfigSo>("Powers/AirStrikeAugment"),
        Plain<vexium::KillerDroneConfigSo>("Powers/KillerDroneAugment"),
        Plain<vexium::SupremacyFatalityConfigSo>("Powers/SupremacyFatality"),
        Plain<vexium::ResistanceFatalityConfigSo>("Powers/ResistanceFatality"),
        Plain<vexium::RuinationFatalityConfigSo>("Powers/RuinationFatality"),
        Plain<vexium::DestructionFatalityConfigSo>("Powers/DestructionFatality"),
        Plain<vexium::RampageFatalityConfigSo>("Powers/RampageFatality"),
        Plain<vexium::IceRoundsAugmentConfigSo>("Powers/IceRoundsAugment"),
        Plain<vexium::HeadshotAugmentConfigSo>("Powers/HeadshotAugment"),
        Plain<vexium::FireDamageConfigSo>("Powers/FireDamageAugment"),
        Plain<vexium::BoneBreakerConfigSo>("Powers/BoneBreakerAugment"),
        Plain<vexium::ReloadTaserAugmentConfigSo>("Powers/ReloadTaserAugment"),
        Plain<vexium::DoubleWeaponConfigSo>("Powers/DoubleWeaponAugment"),
        Plain<vexium::KnucklesAugmentConfigSo>("Powers/KnucklesAugment"),
        Plain<vexium::MagnetAugmentConfigSo>("Powers/MagnetAugment"),
        Plain<vexium::ShieldAugmentConfigSo>("Powers/ShieldAugment"),
        Plain<vexium::BrainDerailleurConfigSo>("Powers/BrainDerailleurAugment"),
        Plain<vexium::SynergiesContainerSo>("Powers/Synergies"),
        Plain<vexium::FatalitiesAttachedAugmentsConfigSo>("Powers/FatalityRecipes"),
        Plain<vexium::FatalitiesRenderContainerSo>("Powers/FatalityRenders"),
        Plain<vexium::StoreSettings>("Settings/StoreSettings"),
        Plain<vexium::DataSettings>("Settings/DataSettings"),
        Plain<vexium::OnlineServiceKeys>("Settings/OnlineServiceKeys"),
        Plain<vexium::PublisherLinks>("Settings/PublisherLinks"),
        Plain<vexium::LocationStories>("Data/LocationStories"),
        // The pooling settings name the templates the game pools.
        {"GameCore/RuntimeSystems/Pooling/PoolingSettings",
         [](const nlohmann::json& json, std::string_view) {
             (void)vexium::PoolingSettingsContainer::FromJson(json, {vexium::WorldTextTemplate()});
         }},
        Plain<vexium::RewardIconSets>("Data/RewardIcons"),
        Plain<vexium::RunTutorialSettings>("Data/RunTutorial"),
        Plain<vexium::NarrativeTexts>("Data/Narrative"),
        Plain<vexium::levelup::LevelUpSO>("Data/LevelUpRewards"),
        Plain<vexium::DailyWeeklyTaskRewardsSO>("Data/DailyWeeklyTaskRewards"),
        Plain<vexium::controllers::tutorial::stages::menu::MenuTutorialTexts>("Data/MenuTutorial"),
    };
    return loaders;
}

// The entry that reads a file (the resources' name of it, "Enemies/Bluo"), or nullptr.
inline const AssetLoader* LoaderOf(std::string_view file) {
    // Holds a folder match while the search goes on, because an exact entry may still follow. This
    // keeps the result independent of the table's order: "Enemies/Puddles" gets its own loader
    // wherever "Enemies/" stands.
    const AssetLoader* folder = nullptr;
    for (const AssetLoader& loader : AssetLoaders()) {
        // An exact name ends the search at once, and the first of two equal names would win.
        // Asking for "Enemies/" itself also matches here and gives the folder's entry.
        if (loader.file == file) {
            return &loader;
        }
        // The trailing slash marks a folder entry; without that test "Data/Weapons" would also
        // claim a name such as "Data/WeaponsOld". The last test accepts only files directly in the
        // folder. With "Enemies/", 8 characters long, "Enemies/Bluo" has no slash from position 8
        // on and matches, while "Enemies/Sub/Bluo" has one at position 11 and does not.
        if (loader.file.ends_with('/') && file.starts_with(loader.file) &&
            file.find('/', loader.file.size()) == std::string_view::npos) {
            // No break is needed: the folder must be everything up to the file's last slash, so
            // two different folder names can never both match one file.
            folder = &loader;
        }
    }
    // Still null when neither an exact nor a folder entry matched, so callers must check the
    // pointer before they use load.
    return folder;
}

} // namespace asset_fuzz
