/*
 * Judges whether a folder can serve as the game's assets folder, by building a list of required
 * paths and looking each one up there. The list starts with fixed config paths and grows with a
 * path for each weapon, location and enemy kind, taken from the same tables and constants the rest
 * of the code uses. The check stops at the first kind of problem it meets: no folder, not a
 * folder, missing files, then an input actions file that does not hold up. It answers in plain
 * text, where an empty string means the folder will do.
 */
#include "composition/GameDataFiles.h"

#include "core/input/VexiumInputActions.h"
#include "core/types/EnemyType.h"
#include "core/utilities/EnumExtensions.h"
#include "data/ItemPictureTables.h"
#include "data/augments/AugmentDataTable.h"
#include "data/evolve/LevelTreeConfigSO.h"
#include "data/hub/EconomySO.h"
#include "data/locations/ChapterChestSO.h"
#include "data/tasks/DailyWeeklyTaskTables.h"
#include "data/weapons/WeaponDataTable.h"
#include "enemies/EnemyLocationMultipliersContainerSo.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/navigation/RaycastNavigationAssets.h"
#include "enemies/shared/LocationLayout.h"
#include "engine/persist/Resources.h"
#include "hero/HeroStatsSO.h"
#include "menus/tasks/DailyWeeklyTaskRewardsSO.h"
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
#include "weapons/WeaponProjectileType.h"
#include "weapons/WeaponSO.h"

#include <optional>
#include <system_error>

namespace vexium {

namespace {

// How many of the missing files the answer names before it only counts the rest.
constexpr std::size_t kNamedMissingFiles = 3;

} // namespace

// Builds the list anew on each call and needs no assets folder for it. The order matters a little:
// the check keeps it when it collects missing files, so the paths near the top are the ones a
// message names first.
std::vector<std::string> GameDataFiles() {
    // JsonFileOf turns an asset path into the path of its JSON file. The input actions are the
    // exception: their constant already is the file's path, and the same constant is handed to
    // LoadText further down, so it must stay unconverted here. The explosion config adds two files
    // because one type serves both exploding rounds and exploding enemies.
    std::vector<std::string> files = {
        engine::Resources::JsonFileOf(WeaponDataTable::kAssetPath),
        engine::Resources::JsonFileOf(AugmentDataTable::kAssetPath),
        engine::Resources::JsonFileOf(LevelTreeConfigSO::kAssetPath),
        engine::Resources::JsonFileOf(EconomySO::kAssetPath),
        engine::Resources::JsonFileOf(ItemPictureTables::kAssetPath),
        engine::Resources::JsonFileOf(ChapterChestSO::kAssetPath),
        engine::Resources::JsonFileOf(DailyWeeklyTaskTables::kResourcePath),
        engine::Resources::JsonFileOf(HeroStatsSO::kAssetPath),
        engine::Resources::JsonFileOf(EnemyLocationMultipliersContainerSo::kAssetPath),
        std::string(VexiumInputActions::kAssetPath),
        engine::Resources::JsonFileOf(RaycastNavigationAssets::kAssetPath),
        engine::Resources::JsonFileOf(RicochetAugmentConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(PenetrateAugmentConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(ClipReleaseConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(DeathBulletsConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(ExplosionConfigSo::kExplodingRoundsAssetPath),
        engine::Resources::JsonFileOf(ExplosionConfigSo::kExplodingEnemiesAssetPath),
        engine::Resources::JsonFileOf(ToxicVenomConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(WaiverAugmentConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(AirStrikeConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(KillerDroneConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(SupremacyFatalityConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(ResistanceFatalityConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(RuinationFatalityConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(DestructionFatalityConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(RampageFatalityConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(IceRoundsAugmentConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(HeadshotAugmentConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(FireDamageConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(BoneBreakerConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(ReloadTaserAugmentConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(DoubleWeaponConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(KnucklesAugmentConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(MagnetAugmentConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(ShieldAugmentConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(BrainDerailleurConfigSo::kAssetPath),
        engine::Resources::JsonFileOf(SynergiesContainerSo::kAssetPath),
        engine::Resources::JsonFileOf(levelup::LevelUpSO::kAssetPath),
        engine::Resources::JsonFileOf(DailyWeeklyTaskRewardsSO::kAssetPath),
    };
    // One file for each entry of the weapon name table, with nothing skipped. A weapon type added
    // to that table makes its file required at once, so the data file has to arrive together with
    // the new name.
    for (const EnumNameEntry<WeaponProjectileType>& weapon : EnumNames<WeaponProjectileType>::entries) {
        files.push_back(engine::Resources::JsonFileOf(WeaponSO::AssetPath(weapon.name)));
    }
    // The layouts supply their own paths, so a new location is covered here without a change to
    // this function.
    for (const std::string& location : LocationLayouts::AssetPaths()) {
        files.push_back(engine::Resources::JsonFileOf(location));
    }
    // Enemy templates are found by the enum's name, so renaming an entry also changes the file
    // that is looked for.
    for (const EnumNameEntry<EnemyType>& kind : EnumNames<EnemyType>::entries) {
        // Undefined is a value of the enum but no enemy that has a template. Without this test a
        // file named after it would be required as well.
        if (kind.value != EnemyType::Undefined) {
            // Folder and name are joined with nothing between them, so kAssetFolder has to bring
            // its own trailing separator.
            files.push_back(engine::Resources::JsonFileOf(std::string(EnemyTemplateLibrary::kAssetFolder) +
                                                          std::string(kind.name)));
        }
    }
    return files;
}

// Runs the tests from the cheapest to the dearest and returns at the first that fails, since each
// relies on the one before. The answers are sentence fragments, with no capital and no full stop,
// so a caller can set them after the folder's name.
std::string CheckGameDataFolder(const std::filesystem::path& folder) {
    // With an error code passed in, the filesystem calls report trouble through it instead of
    // throwing. The code itself is not read: a path that cannot be queried makes exists() answer
    // false and ends as "there is no such folder".
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) {
        return "there is no such folder";
    }
    // A path that leads to a plain file passes the first test and is turned away here.
    if (!std::filesystem::is_directory(folder, ec)) {
        return "not a folder";
    }
    // A reader of its own for the candidate folder, so the check can run before any world or
    // shared assets exist.
    const engine::Resources assets(folder);
    // The loop goes through the whole list instead of stopping at the first gap, because the
    // message also tells how many more files are missing.
    std::vector<std::string> missing;
    for (const std::string& file : GameDataFiles()) {
        // Only presence is tested, not content: an empty or damaged config file passes this loop.
        if (!assets.Exists(file)) {
            missing.push_back(file);
        }
    }
    if (missing.empty()) {
        // The input actions are built as the game starts, before anything could report a bad file
        // and go on: a damaged one is refused here, with the reason.
        const std::optional<std::string> actions = assets.LoadText(VexiumInputActions::kAssetPath);
        // A file that was there a moment ago can still fail to load, for example for lack of read
        // permission, so an absent text becomes a problem of its own. Otherwise CheckAsset
        // decides, and its empty answer means there is nothing to report.
        const std::string problem = actions ? VexiumInputActions::CheckAsset(*actions) : "it cannot be read";
        if (!problem.empty()) {
            return std::string(VexiumInputActions::kAssetPath) + " is not sound: " + problem;
        }
        return {};
    }
    // Names the first few files and counts the others. With five missing files a, b, c, d and e
    // the text becomes "a, b, c and 2 more"; with two it is simply "a, b".
    std::string named;
    for (std::size_t i = 0; i < missing.size() && i < kNamedMissingFiles; ++i) {
        // The separator goes in front of every name but the first, which is recognised by the text
        // still being empty.
        named += (named.empty() ? "" : ", ") + missing[i];
    }
    // With exactly three missing files there is no tail. The test also keeps the unsigned
    // subtraction from wrapping below zero.
    if (missing.size() > kNamedMissingFiles) {
        named += " and " + std::to_string(missing.size() - kNamedMissingFiles) + " more";
    }
    return "not the game's data folder: it lacks " + named;
}

} // namespace vexium
