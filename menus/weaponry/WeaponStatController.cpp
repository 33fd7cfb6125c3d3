/*
 * Draws one stat of a weapon and sells its next level for coins. Enable stores the stat, the
 * weapon's type and its config; price, value text, tint and badge are all worked out from these,
 * so it has to run first. UpdateStat buys a level, replaces the stored stat with the returned one
 * and redraws, then raises the badge channel. The same channel leads back to CheckBadgesStatus
 * while the row is enabled, so a purchase elsewhere also refreshes this row's tint and badge.
 */
#include "menus/weaponry/WeaponStatController.h"

#include "core/ui/AffordabilityTint.h"
#include "core/utilities/NumberExtensions.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "core/utilities/TierColor.h"
#include "data/hub/DataController.h"
#include "data/weapons/WeaponDataController.h"
#include "flow/playback/AudioManager.h"
#include "menus/weaponry/NotEnoughPrompt.h"
#include "menus/weaponry/WeaponryWallet.h"
#include "weapons/WeaponSO.h"

#include <string>

namespace vexium {

namespace {

// The stat's value at its current level, and what one more level adds to it.
struct StatRowNumbers {
    float value = 0.0f;
    float increment = 0.0f;
};

// The value grows in a straight line from the config's menu base. A base of 5 with a multiplier of
// 0.5 gives 7 at stat level 4, and the increment stays 0.5 at each level.
StatRowNumbers StatRowNumbersOf(const WeaponSO& weapon, const WeaponStat& stat) {
    const float level = static_cast<float>(stat.Level);
    switch (stat.Type) {
    case WeaponStatsType::AttackSpeed:
        return {weapon.AttackSpeedMenu() + weapon.AttackSpeedMultiplier() * level,
                weapon.AttackSpeedMultiplier()};
    case WeaponStatsType::CritChance:
        return {weapon.CritChanceMenu() + weapon.CritChanceMultiplier() * level,
                weapon.CritChanceMultiplier()};
    case WeaponStatsType::KnockBack:
        return {weapon.KnockBackChanceMenu() + weapon.KnockBackMultiplier() * level,
                weapon.KnockBackMultiplier()};
    // Damage shares its branch with the default, so a type without a case of its own is shown with
    // the damage numbers.
    case WeaponStatsType::Damage:
    default:
        return {static_cast<float>(weapon.AttackDamageMenu()) + weapon.DamageMultiplier() * level,
                weapon.DamageMultiplier()};
    }
}

} // namespace

int WeaponStatController::UnlockLevel(WeaponStatsType type) {
    switch (type) {
    case WeaponStatsType::AttackSpeed:
        return 2;
    case WeaponStatsType::CritChance:
        return 3;
    case WeaponStatsType::KnockBack:
        return 4;
    case WeaponStatsType::Damage:
    default:
        return 1;
    }
}

std::string WeaponStatController::ValueText(const WeaponSO& weapon, const WeaponStat& stat) {
    // At the top there is no next level, so the text is fixed and carries no increment.
    if (stat.Type == WeaponStatsType::CritChance && stat.Level >= kCritChanceMaxLevel) {
        return "40";
    }
    const StatRowNumbers numbers = StatRowNumbersOf(weapon, stat);
    return NumberExtensions::FormatUpToTwoDecimals(numbers.value) +
           "  (<color=" + TierColor::GetTierColor(ItemTier::Rare) + ">+" +
           NumberExtensions::FormatUpToTwoDecimals(numbers.increment) + "</color>)";
}

void WeaponStatController::OnEnable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->AddListener(this, &WeaponStatController::CheckBadgesStatus);
    }
}

void WeaponStatController::OnDisable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &WeaponStatController::CheckBadgesStatus);
    }
}

void WeaponStatController::Enable(const WeaponStat& stat, int weaponLevel, WeaponType type) {
    stat_ = stat;
    weaponType_ = type;
    SetText(scene_.nameText, stat.Name);
    if (engine::Image* const icon = scene_.statIconImage.Get(); icon != nullptr && iconsList_ != nullptr) {
        // The first row with the stat's type wins; if none matches, the icon keeps the sprite it
        // had.
        for (const WeaponStatIcons& row : iconsList_->iconsList) {
            if (row.type == stat.Type) {
                icon->SetSpriteId(row.icon);
                break;
            }
        }
    }
    const WeaponDataController* const weapons = WeaponDataController::I();
    // This may end up null. DrawValue then leaves the value text alone and GetPrice returns 0.
    weaponSO_ = weapons != nullptr ? weapons->GetWeaponSOByType(type) : nullptr;

    const int unlock = UnlockLevel(stat.Type);
    const bool usable = weaponLevel >= unlock;
    // Damage opens with the weapon, so a locked weapon shows its hint.
    const bool nextToOpen = unlock == 1 ? weaponLevel <= 0 : weaponLevel == unlock - 1;
    // At weapon level 2, damage and attack speed are usable, crit chance (3) shows its hint
    // because 2 is one below, and knock-back (4) shows neither object.
    SetShown(scene_.activeObj, usable);
    SetShown(scene_.inActiveObj, !usable && nextToOpen);
    if (!usable && nextToOpen) {
        SetText(scene_.unlocksAtText, "Weapon level " + std::to_string(unlock) + " required");
    }
    DrawValue();
    // CheckBadgesStatus tints the price too, but returns early for a crit chance at its top, so
    // the tint is set here for that case as well.
    TintPrice(WeaponryWallet::Coins());
    CheckBadgesStatus();
}

bool WeaponStatController::AtCritTop() const {
    return stat_.Type == WeaponStatsType::CritChance && stat_.Level >= kCritChanceMaxLevel;
}

void WeaponStatController::DrawValue() {
    if (weaponSO_ != nullptr) {
        SetText(scene_.valueText, ValueText(*weaponSO_, stat_));
    }
    SetShown(scene_.maxObject, AtCritTop());
    SetShown(scene_.actionButton, !AtCritTop());
    SetText(scene_.priceText, std::to_string(GetPrice()));
}

// The caller passes the coins in, so the badge and the tint can rest on the same reading. Coins
// equal to the price count as enough.
void WeaponStatController::TintPrice(int coins) {
    const int price = GetPrice();
    if (engine::Text* const text = scene_.priceText.Get()) {
        text->SetColor(AffordabilityTint(coins, price));
    }
    if (engine::Image* const button = scene_.buttonImage.Get()) {
        button->SetSpriteId(imageSprites_[coins >= price ? 0 : 1]);
    }
}

int WeaponStatController::GetPrice() const {
    // The next level is what is priced: with a multiplier of 50, a stat at level 0 costs 50 and
    // one at level 3 costs 200.
    return weaponSO_ != nullptr ? weaponSO_->StatPriceMultiplier() * (stat_.Level + 1) : 0;
}

void WeaponStatController::CheckBadgesStatus(int /*value*/) {
    // A topped-out crit chance cannot be bought, so its badge stays off however many coins there
    // are.
    if (AtCritTop()) {
        SetShown(scene_.badge, false);
        return;
    }
    const int coins = WeaponryWallet::Coins();
    SetShown(scene_.badge, coins >= GetPrice());
    TintPrice(coins);
}

void WeaponStatController::UpdateStat() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    // Taken before the purchase, because GetPrice follows stat_ and gives the next level's price
    // once stat_ is replaced.
    const int price = GetPrice();
    WeaponDataController* const weapons = WeaponDataController::I();
    DataController* const hub = DataController::I();
    // The button is hidden at the top: nothing to buy there.
    if (AtCritTop() || weapons == nullptr || hub == nullptr) {
        return;
    }
    if (WeaponryWallet::Coins() < price) {
        // The tint may date from a time with more coins, so it is brought up to date before the
        // prompt. The stat and the coins stay as they were.
        TintPrice(WeaponryWallet::Coins());
        ShowNotEnoughPrompt(RequiredResource::Coins);
        return;
    }
    if (engine::Animator* const animator = scene_.animator.Get()) {
        animator->SetTrigger(StatUpgrade);
    }
    hub->CoinsSpend(price);
    // The returned record becomes the row's stat, so DrawValue shows the new value and the price
    // after it, or the max object when crit chance goes from 34 to 35.
    stat_ = weapons->UpdateStat(stat_, weaponType_);
    DrawValue();
    if (engine::Text* const text = scene_.priceText.Get()) {
        text->SetColor(engine::Color::White());
    }
    if (engine::Image* const button = scene_.buttonImage.Get()) {
        button->SetSpriteId(imageSprites_[0]);
    }
    if (updateBadgesChannel_ != nullptr) {
        // If this row listens to the channel, CheckBadgesStatus now replaces the white text and
        // sprite 0 set above with the tint for the new price. At the crit top it returns before
        // tinting, so they stay.
        updateBadgesChannel_->RaiseEvent(0);
    }
}

} // namespace vexium
