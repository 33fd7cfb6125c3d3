#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/augments/AugmentType.h"
#include "data/hub/DataOwnerComponent.h"
#include "data/weapons/SaveWeaponDataClass.h"
#include "data/weapons/WeaponDataTable.h"
#include "data/weapons/WeaponSpritesSO.h"
#include "data/weapons/WeaponStat.h"
#include "data/weapons/WeaponType.h"
#include "data/weapons/WeaponVariant.h"
#include "data/weapons/WeaponWeaponSO.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexium {

// Owner of the six weapons: their levels, shards, augment slots and stats, and which one the hero
// carries. Reads its default table from "Data/Weapons" when it awakes; every change is written to the
// file at once. No operation checks prices: callers compare Progress() and the wallet first.
//
// Without a readable default table the owner neither loads nor resets (both throw std::runtime_error)
// and never writes its file, so a broken build cannot replace the player's weapons.
//
// The weapon of an operation is the first entry of the list with that type. Operations that change
// something do nothing for a type the list does not hold; lookups then answer an empty variant.
class WeaponDataController : public DataOwnerComponent<WeaponDataController, SaveWeaponDataClass> {
public:
    // The coins per stat level of a weapon's config (its stat price multiplier), or nothing when the
    // weapon has no config.
    using StatPriceMultiplierSource = std::function<std::optional<int>(WeaponType)>;

    WeaponDataController();

    // Reads the file and takes it through SetProgress(record, true); without a file, the defaults.
    // Throws std::runtime_error, before reading anything, when the default table could not be read.
    void LoadData() override;

    // Takes a saved record, matched to the default table by weapon type: each saved weapon keeps its
    // place in the saved order and its saved values (a level-0 weapon holding shards is unlocked with
    // one of them), a type saved twice counts once (the first), and the weapons the record lacks
    // follow in table order as defaults. Then saves. A cloud copy (isLocal false) is taken only when
    // no weapon file exists under the current provider word, and only with values in range.
    void SetProgress(const SaveWeaponDataClass& progress, bool isLocal);

    WeaponVariant GetEquippedWeapon() const;
    WeaponVariant GetWeaponByType(WeaponType type) const;
    // Does not check that the weapon is unlocked: the weaponry offers Equip only for unlocked ones.
    void EquipWeapon(WeaponType type);
    // The weapon's sprite id; empty when the sprite asset has no row for it.
    std::string GetWeaponSpriteByType(WeaponType type) const;
    // The weapon's config; nullptr when the config asset has no row for it.
    std::shared_ptr<WeaponSO> GetWeaponSOByType(WeaponType type) const;

    // Puts an augment (or None, to empty it) into a slot of the equipped weapon. Does not check that
    // the slot is open or the augment unlocked or used elsewhere: the screens do.
    void EquipAugment(int slotIndex, AugmentType augment);
    // A copy of the equipped weapon's slots; empty when the equipped weapon is not in the list.
    std::vector<AugmentType> GetEquippedAugments() const;

    // One level up (or down, when isDecrease) for `requiredShards`, which the caller has compared
    // with the shards; the coins are the caller's. Opens the slot or raises the stats of the new level.
    void WeaponEvolved(WeaponType w, int requiredShards, bool isDecrease);
    // `amount` levels up at no cost (level rewards): opens every slot up to the new level that is still
    // closed and raises the stats once for each stat level passed.
    void WeaponEvolvedByLevel(WeaponType w, int amount, bool isSilent);
    // One level more for the weapon's stat of stat.Type (from its stored level); answers the updated
    // stat, or `stat` unchanged when the weapon has no stat of that type.
    WeaponStat UpdateStat(const WeaponStat& stat, WeaponType weaponType);
    // Credits shards; the first shard of a locked weapon unlocks it, and the shards never go below 0.
    void AddWeaponShard(WeaponType type, int amount, bool silent);

    // Badges of the weaponry: some weapon can be evolved with the shards and coins held.
    bool IsAtLeastOneWeaponAvailableToEvolve() const;
    // Some stat of some weapon is close enough to affordable and allowed at its weapon's level.
    bool IsAtLeasOneWeaponStatAvailableToUpgrade() const;
    bool IsAtLeastWeaponStatAvailableToUpgrade(WeaponType type) const;

    // The default table and level rules; nullptr when "Data/Weapons" could not be read.
    const WeaponDataTable* GetDataTable() const { return table_ ? &*table_ : nullptr; }

    // Set in the scene.
    void SetWeaponSpritesSO(std::shared_ptr<const WeaponSpritesSO> sprites) {
        weaponSpritesSO_ = std::move(sprites);
    }
    void SetWeaponWeaponSO(std::shared_ptr<const WeaponWeaponSO> weapons) {
        weaponWeaponSO_ = std::move(weapons);
    }
    void SetOnShardsValueChangedChannel(std::shared_ptr<IntEventChannelSO> channel) {
        onShardsValueChangedChannel_ = std::move(channel);
    }
    // Where the stat badges read each weapon's stat price multiplier, set in the scene together with
    // the weapon configs. Without it no stat badge lights.
    void SetStatPriceMultiplierSource(StatPriceMultiplierSource source) {
        statPriceMultiplier_ = std::move(source);
    }

protected:
    void Awake() override;
    WeaponDataController& GetCurrentInstance() override { return *this; }
    SaveWeaponDataClass MakeDefaultProgress() override;
    // A matched cloud copy: its equipped weapon is one of the list, and every weapon's level, shards,
    // tier, slots and stats are values the game has.
    bool IsAcceptableCloudProgress(const SaveWeaponDataClass& progress) const override;
    void OnProgressRead() override;

private:
    const WeaponDataTable& RequireTable() const;
    // Index in Progress().WeaponList of the first weapon of the type, or nothing.
    std::optional<std::size_t> FindWeapon(WeaponType type) const;
    SaveWeaponDataClass MatchToDefaults(const SaveWeaponDataClass& saved) const;
    void RaiseShardsChanged(int shards) const;
    bool AnyStatPasses(const WeaponVariant& weapon, int coins) const;

    std::optional<WeaponDataTable> table_;
    std::shared_ptr<const WeaponSpritesSO> weaponSpritesSO_;
    std::shared_ptr<const WeaponWeaponSO> weaponWeaponSO_;
    std::shared_ptr<IntEventChannelSO> onShardsValueChangedChannel_;
    StatPriceMultiplierSource statPriceMultiplier_;
};

} // namespace vexium
