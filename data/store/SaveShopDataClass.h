#pragma once

#include "data/weapons/WeaponType.h"
#include "engine/platform/DateTime.h"

#include <string_view>

namespace vexium {

// The persistent state of the store pages: gacha keys, the free ad boxes, the combo counter, the
// special offer and the daily shop. Timestamps are UTC. A new record is blank (zeros, false, minimum
// dates); the owner's reset gives the starting values.
//
// The four daily-item flags mean the opposite of their names: true means the item is sold out for
// the current daily period.
struct SaveShopDataClass {
    static constexpr std::string_view kTypeName = "SaveShopDataClass";

    int CurrentSecretKeys = 0;
    int TotalSecretKeys = 0;
    int CurrentLabKeys = 0;
    int TotalLabKeys = 0;
    bool SecretAdAvailable = false;
    bool LabAdAvailable = false;
    // Combo draws left until the promised legendary shard.
    int ComboCounter = 0;
    engine::DateTime LabAdRefreshRemainingTime;
    engine::DateTime SecretAdRefreshRemainingTime;
    // When the special offer is next shown or hidden.
    engine::DateTime SpecialOfferRefreshTime;
    bool SpecialOfferIsUnlocked = false;
    bool SpecialOfferIsBought = false;
    // Written at reset only.
    engine::DateTime FirstTimeLoginDate;
    bool IsFirstDailyShopItemAvailable = false;
    bool IsSecondDailyShopItemAvailable = false;
    // The experience boost.
    bool IsThirdDailyShopItemAvailable = false;
    // End of the experience boost.
    engine::DateTime ThirdDailyShopItemTime;
    bool IsFourthDailyShopItemAvailable = false;
    // End of the current daily period.
    engine::DateTime DailyShopRefreshTime;
    // The weapon whose shards the second daily item sells.
    WeaponType DailyShopWeaponType = WeaponType::Pistol;

    bool operator==(const SaveShopDataClass&) const = default;

    template <class Archive> void Serialize(Archive& ar) {
        ar(CurrentSecretKeys, TotalSecretKeys, CurrentLabKeys, TotalLabKeys, SecretAdAvailable,
           LabAdAvailable, ComboCounter, LabAdRefreshRemainingTime, SecretAdRefreshRemainingTime,
           SpecialOfferRefreshTime, SpecialOfferIsUnlocked, SpecialOfferIsBought, FirstTimeLoginDate,
           IsFirstDailyShopItemAvailable, IsSecondDailyShopItemAvailable, IsThirdDailyShopItemAvailable,
           ThirdDailyShopItemTime, IsFourthDailyShopItemAvailable, DailyShopRefreshTime, DailyShopWeaponType);
    }
};

} // namespace vexium
