/*
 * Fills the text block of one augment from the augment data and its card. Populate writes the name
 * and description, clears the stat lines, then walks a fixed table of card fields and gives each
 * non-zero one the next free line. The Heal option takes a separate early path, with fixed texts
 * and no lines. Missing text objects are skipped.
 */
#include "rewards/AugmentStatsText.h"

#include "data/augments/AugmentsDataController.h"
#include "rewards/ShopCardItem.h"
#include "rewards/StatData.h"

#include <cmath>

namespace vexium {

namespace {

// Ties a card field, reached through a member pointer, to its label and icon, so that one loop can
// read every stat.
struct StatLine {
    const char* label;
    float ShopCardSO::*value;
    CardStatType icon;
    // Lower is better for the hero.
    bool inverted;
};

// Table order is display order, and it also decides which stats are kept when a card changes more
// of them than there are lines.
constexpr StatLine kStatLines[] = {
    {"Mov Spd", &ShopCardSO::heroMoveSpeed, CardStatType::HeroMoveSpeed, false},
    {"Max HP", &ShopCardSO::heroMaxHP, CardStatType::HeroMaxHp, false},
    {"Dodge", &ShopCardSO::heroDodgeChance, CardStatType::HeroDodgeChance, false},
    {"Armor", &ShopCardSO::heroArmor, CardStatType::HeroArmor, false},
    {"Regen", &ShopCardSO::heroRegen, CardStatType::HeroRegen, false},
    {"Atk Range", &ShopCardSO::weaponAttackRange, CardStatType::AttackRange, false},
    {"Fire Rate", &ShopCardSO::weaponAttackSpeed, CardStatType::AttackSpeed, false},
    {"Power", &ShopCardSO::weaponAttackDamage, CardStatType::Power, false},
    {"Reload", &ShopCardSO::weaponReloadTime, CardStatType::WeaponReloadTime, true},
    {"Crit", &ShopCardSO::weaponCritChance, CardStatType::CritChance, false},
    {"XP Drop", &ShopCardSO::xpDrop, CardStatType::XpDrop, false},
    {"Enemy Dmg", &ShopCardSO::enemyDamage, CardStatType::EnemyDamage, true},
    {"Enemy Spd", &ShopCardSO::enemyMoveSpeed, CardStatType::EnemyMoveSpeed, true},
    {"Enemy spawn", &ShopCardSO::enemiesOnScreen, CardStatType::EnemiesOnScreen, true},
};

} // namespace

std::string AugmentStatsText::StatIcon(CardStatType type) const {
    if (cardStatIcons_) {
        // The first entry for the type wins if it is listed more than once.
        for (const CardStatIcons& icon : cardStatIcons_->cardStatIcons) {
            if (icon.cardType == type) {
                return icon.statIcon;
            }
        }
    }
    return {};
}

void AugmentStatsText::HideLines() {
    for (const engine::Ref<StatComponent>& line : statComponents_) {
        if (StatComponent* const live = line.Get()) {
            live->Reset();
        }
    }
}

void AugmentStatsText::Populate(AugmentType type) {
    engine::Text* const name = augmentName_.Get();
    engine::Text* const description = augmentDescription_.Get();
    // None has no augment data or card to look up, so it is handled before the controller is
    // needed.
    if (type == AugmentType::None) {
        if (name != nullptr) {
            name->SetText(kHealName);
            name->SetColor(engine::Color::White());
        }
        if (description != nullptr) {
            description->SetText(kHealDescription);
        }
        HideLines();
        return;
    }
    const AugmentsDataController* const augments = AugmentsDataController::I();
    if (augments != nullptr) {
        const AugmentVariant variant = augments->GetAugmentByType(type);
        if (name != nullptr) {
            name->SetText(variant.Name);
            name->SetColor(ShopCardItem::GetColor(variant.Tier));
        }
        if (description != nullptr) {
            description->SetText(variant.Description);
        }
    }
    // Assigned on every non-Heal call, so a missing controller clears the card of the previous
    // augment too.
    card_ = augments != nullptr ? augments->GetCardByAugmentType(type) : nullptr;
    // An augment without a card has no stat lines: the last augment's lines must not stay.
    HideLines();
    if (!card_) {
        return;
    }
    std::size_t next = 0;
    for (const StatLine& line : kStatLines) {
        const float value = (*card_).*(line.value);
        // The absolute value lets reductions through: -0.2 is shown, while 0 or a rounding residue
        // of up to 0.0001 is skipped without using up a line.
        if (std::fabs(value) <= ShownThreshold) {
            continue;
        }
        if (next >= statComponents_.size()) {
            break;
        }
        if (StatComponent* const component = statComponents_[next++].Get()) {
            component->SetStatData(StatData(value, line.label, StatIcon(line.icon), line.inverted));
        }
    }
}

} // namespace vexium
