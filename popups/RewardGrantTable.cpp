/*
 * Credits a reward entry by routing its kind to the data singleton that owns the value. Grant
 * rejects kinds it cannot credit, handles currencies, energy and keys in a switch, and passes the
 * remaining kinds to the weapon and augment helpers. Each path looks its owner up through one
 * template, which logs a warning when the owner is absent, so callers only have to skip the null.
 */
#include "popups/RewardGrantTable.h"

#include "core/utilities/ArgumentException.h"
#include "core/utilities/EnumExtensions.h"
#include "data/augments/AugmentsDataController.h"
#include "data/energy/EnergyDataController.h"
#include "data/hub/DataController.h"
#include "data/store/StoreDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/platform/Log.h"
#include "popups/RewardToShardHelper.h"

#include <optional>
#include <string>

namespace vexium {

namespace {

// Returns null after logging the kind and amount that were lost, for example "Coins x50 is not
// credited". The name is passed in because it is used only for that message.
template <class Owner> Owner* OwnerFor(const RewardWithAmount& reward, const char* ownerName) {
    Owner* const owner = Owner::I();
    if (owner == nullptr) {
        engine::Log::Warning(std::string("RewardGrantTable: no ") + ownerName + " in the scene, " +
                             EnumExtensions::NameOf(reward.type) + " x" + std::to_string(reward.amount) +
                             " is not credited");
    }
    return owner;
}

void GrantWeapon(const RewardWithAmount& reward, WeaponType weapon, bool byLevel, bool isSilent) {
    WeaponDataController* const weapons = OwnerFor<WeaponDataController>(reward, "WeaponDataController");
    if (weapons == nullptr) {
        return;
    }
    // The same amount means levels on one path and shards on the other: 3 is either three levels
    // or three shards.
    if (byLevel) {
        weapons->WeaponEvolvedByLevel(weapon, reward.amount, isSilent);
    } else {
        weapons->AddWeaponShard(weapon, reward.amount, isSilent);
    }
}

void GrantAugment(const RewardWithAmount& reward, bool isSilent) {
    AugmentsDataController* const augments =
        OwnerFor<AugmentsDataController>(reward, "AugmentsDataController");
    if (augments == nullptr) {
        return;
    }
    // The type conversion expects an augment kind, so Grant must have ruled out the other kinds
    // before calling this helper.
    const AugmentType augment = RewardToShardHelper::AugmentRewardShardToAugmentType(reward.type);
    if (reward.isLvlReward) {
        augments->AugmentEvolvedByLevel(augment, reward.amount, isSilent);
    } else {
        augments->AddAugmentShard(augment, reward.amount, isSilent);
    }
}

} // namespace

bool RewardGrantTable::IsGrantable(RewardTypes type) {
    // IsDefined matters for values cast from plain numbers, which can lie outside the enumeration.
    return type != RewardTypes::Experience && EnumExtensions::IsDefined(type);
}

void RewardGrantTable::Grant(const RewardWithAmount& reward, bool isSilent) {
    // This check runs before any owner is touched. It also keeps undefined kinds from reaching the
    // augment path at the end, which accepts whatever is left.
    if (!IsGrantable(reward.type)) {
        throw ArgumentOutOfRangeException("Type: " + EnumExtensions::NameOf(reward.type),
                                          static_cast<long long>(reward.type),
                                          "The reward cannot be granted");
    }
    switch (reward.type) {
    case RewardTypes::Coins:
        if (DataController* const hub = OwnerFor<DataController>(reward, "DataController")) {
            hub->CoinsRewarded(reward.amount, isSilent);
        }
        return;
    case RewardTypes::Gems:
        if (DataController* const hub = OwnerFor<DataController>(reward, "DataController")) {
            hub->GemsRewarded(reward.amount, isSilent);
        }
        return;
    case RewardTypes::Vexiums:
        if (DataController* const hub = OwnerFor<DataController>(reward, "DataController")) {
            hub->VexiumsRewarded(reward.amount, isSilent);
        }
        return;
    case RewardTypes::Energy:
        if (EnergyDataController* const energy =
                OwnerFor<EnergyDataController>(reward, "EnergyDataController")) {
            energy->AddEnergy(reward.amount, isSilent);
        }
        return;
    case RewardTypes::GachaLabKey:
        if (StoreDataController* const store = OwnerFor<StoreDataController>(reward, "StoreDataController")) {
            store->LabKeysRewarded(reward.amount, isSilent);
        }
        return;
    case RewardTypes::GachaSecretKey:
        if (StoreDataController* const store = OwnerFor<StoreDataController>(reward, "StoreDataController")) {
            store->SecretKeysRewarded(reward.amount, isSilent);
        }
        return;
    // Weapon and augment kinds leave the switch here and are sorted out by the helper below.
    default:
        break;
    }
    // A whole weapon passes true for byLevel, so the entry's isLvlReward has no effect on it.
    if (const std::optional<WeaponType> weapon = RewardToShardHelper::WholeWeaponType(reward.type)) {
        GrantWeapon(reward, *weapon, true, isSilent);
        return;
    }
    if (RewardToShardHelper::IsWeaponShard(reward.type)) {
        // Despite its name, the conversion supplies the WeaponType that GrantWeapon takes.
        GrantWeapon(reward, RewardToShardHelper::WeaponRewardShardToAugmentType(reward.type),
                    reward.isLvlReward, isSilent);
        return;
    }
    // Anything not matched above is treated as an augment. A new grantable kind that is not an
    // augment needs its own branch before this line.
    GrantAugment(reward, isSilent);
}

} // namespace vexium
