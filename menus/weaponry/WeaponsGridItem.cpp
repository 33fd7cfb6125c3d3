/*
 * Shows one weapon record in a grid cell and keeps it current. Enable stores the record, sets the
 * weapon and tier pictures and ends in CheckBadge, which also listens to the badges channel while
 * the component is enabled. CheckBadge reads the record again and redraws what depends on it, so
 * the copy that OpenInfo hands to the weapon card is the one last drawn.
 */
#include "menus/weaponry/WeaponsGridItem.h"

#include "data/hub/DataController.h"
#include "data/weapons/WeaponDataController.h"
#include "data/weapons/WeaponUnlockLevels.h"
#include "flow/playback/AudioManager.h"
#include "menus/weaponry/WeaponryGridEntries.h"

#include <optional>

namespace vexium {

std::string WeaponsGridItem::UnlockHint(WeaponType type) {
    // A type with unlock level 5 gives "Unlock at lvl. 5"; a type without a level gives the store
    // hint.
    const std::optional<int> level = WeaponUnlockLevel(type);
    return level ? "Unlock at lvl. " + std::to_string(*level) : "Get from Store";
}

// The channel has to be set before the component is enabled; one set later is not listened to
// until the next enabling.
void WeaponsGridItem::OnEnable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->AddListener(this, &WeaponsGridItem::CheckBadge);
    }
}

void WeaponsGridItem::OnDisable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &WeaponsGridItem::CheckBadge);
    }
}

void WeaponsGridItem::Enable(const WeaponVariant& record) {
    item_ = record;
    if (const WeaponDataController* const weapons = WeaponDataController::I()) {
        if (engine::Image* const image = parts_.weaponImage.Get()) {
            image->SetSpriteId(weapons->GetWeaponSpriteByType(record.Type));
        }
    }
    if (engine::Image* const tier = parts_.tierImage.Get(); tier != nullptr && looks_ != nullptr) {
        tier->SetSpriteId(looks_->WeaponTierSprite(record.Tier));
    }
    CheckBadge(0);
}

void WeaponsGridItem::CheckBadge(int /*value*/) {
    const WeaponDataController* const weapons = WeaponDataController::I();
    if (weapons != nullptr) {
        // The level and shards may have changed since Enable, so the record is fetched again by
        // its type. Without the data controller the last copy is shown.
        item_ = weapons->GetWeaponByType(item_.Type);
    }
    const int level = item_.Level;
    if (engine::Text* const text = parts_.level.Get()) {
        text->SetText("Lvl. " + std::to_string(level));
    }
    int coins = 0;
    int multiplier = 0;
    if (const DataController* const hub = DataController::I()) {
        coins = hub->Progress().CurrentCoinsAmount;
        if (hub->GetEconomySO() != nullptr) {
            multiplier = hub->GetEconomySO()->weaponEvolveCoinsPriceMultiplier;
        }
    }
    const bool statUpgradable =
        weapons != nullptr && weapons->IsAtLeastWeaponStatAvailableToUpgrade(item_.Type);
    if (engine::GameObject* const badge = parts_.badge.Get()) {
        badge->SetActive(
            WeaponryGridItemRules::WeaponBadge(level, item_.ShardsAmount, coins, multiplier, statUpgradable));
    }
    // Level 0 is the locked state: the level and rating objects hide and the hint shows. At level
    // 3 it is the other way round.
    for (const engine::Ref<engine::GameObject>& shownWhenUnlocked :
         {parts_.levelObject, parts_.ratingObject}) {
        if (engine::GameObject* const object = shownWhenUnlocked.Get()) {
            object->SetActive(level > 0);
        }
    }
    if (engine::GameObject* const object = parts_.unlockTextObject.Get()) {
        object->SetActive(level == 0);
    }
    if (engine::Text* const text = parts_.unlockText.Get()) {
        text->SetText(UnlockHint(item_.Type));
    }
    // White is set outright so that an item greyed while locked loses the grey once its weapon is
    // unlocked.
    const engine::Color tint = level <= 0 ? kLockedTint : engine::Color::White();
    for (const engine::Ref<engine::Image>& tinted : {parts_.weaponImage, parts_.tierImage}) {
        if (engine::Image* const image = tinted.Get()) {
            image->SetColor(tint);
        }
    }
    if (engine::Image* const rating = parts_.ratingImage.Get(); rating != nullptr && looks_ != nullptr) {
        rating->SetSpriteId(
            looks_->ratingSprites[static_cast<std::size_t>(WeaponryGridItemRules::RatingSprite(level))]);
    }
}

void WeaponsGridItem::OpenInfo() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    if (looks_ != nullptr && looks_->showWeaponInfo) {
        looks_->showWeaponInfo(item_);
    }
}

} // namespace vexium
