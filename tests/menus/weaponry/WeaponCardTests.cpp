// The weapon card: its prices, unlock hints and buttons by level, the evolve for shards and coins
// with its refusals, the stat rows' gates, values and upgrades.

#include "menus/weaponry/WeaponryScreen.h"

#include "core/ui/AffordabilityTint.h"
#include "core/utilities/NumberExtensions.h"
#include "menus/weaponry/EvolveProgress.h"
#include "menus/weaponry/WeaponStatController.h"
#include "weapons/WeaponSO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;
using weaponry_test::WeaponryScreen;

namespace {

// The stat rows the card shows now (the ones of an earlier fill go at the end of the frame).
std::vector<WeaponStatController*> Rows(WeaponryScreen& screen) {
    std::vector<WeaponStatController*> rows;
    for (WeaponStatController* row : screen.World().FindObjectsOfType<WeaponStatController>()) {
        if (row->GetGameObject().ActiveInHierarchy()) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Gives null when no active row has this type. The tests use the result at once, so the card has
// to be filled through Enable before they ask for a row.
WeaponStatController* Row(WeaponryScreen& screen, WeaponStatsType type) {
    for (WeaponStatController* row : Rows(screen)) {
        if (row->Stat().Type == type) {
            return row;
        }
    }
    return nullptr;
}

TEST(WeaponCard, TheEvolvePriceGrowsWithTheLevel) {
    struct Case {
        int level;
        int shards;
        int coinsFactor;
    };
    // Shards are twice the level and the coin factor is the level plus one: level 3 gives 2 * 3 =
    // 6 and 3 + 1 = 4, level 10 gives 20 and 11.
    for (const Case c : {Case{1, 2, 2}, Case{3, 6, 4}, Case{10, 20, 11}}) {
        WeaponryScreen screen;
        screen.SetEquippedLevel(c.level);
        screen.Open();
        screen.WeaponCard().Enable(screen.Weapons().GetEquippedWeapon(), false);
        EXPECT_EQ(screen.WeaponCard().RequiredShards(), c.shards) << "level " << c.level;
        EXPECT_EQ(screen.WeaponCard().RequiredCoins(),
                  screen.Economy().weaponEvolveCoinsPriceMultiplier * c.coinsFactor);
        EXPECT_EQ(screen.Shown("WeaponCardEvolvePrice"), std::to_string(screen.WeaponCard().RequiredCoins()));
    }
    // A weapon not owned yet falls outside the shard rule above: it asks for a single shard, and
    // for the coin multiplier once.
    WeaponryScreen locked;
    locked.Open();
    locked.WeaponCard().Enable(locked.Weapons().GetWeaponByType(WeaponType::Sniper), false);
    EXPECT_EQ(locked.WeaponCard().RequiredShards(), 1);
    EXPECT_EQ(locked.WeaponCard().RequiredCoins(), locked.Economy().weaponEvolveCoinsPriceMultiplier);
}

TEST(WeaponCard, ALockedWeaponNamesTheLevelThatHandsItOutOrSendsToTheStore) {
    struct Case {
        WeaponType type;
        std::string unlock; // "(none)": the store's button instead
    };
    const std::vector<Case> cases = {{WeaponType::Shotgun, "Unlock at level. 7"},
                                     {WeaponType::Sniper, "Unlock at level. 10"},
                                     {WeaponType::Rifle, "Unlock at level. 15"},
                                     {WeaponType::LightWhip, "(none)"},
                                     {WeaponType::Lopata, "(none)"}};
    // One screen serves all the cases, so each Enable must also undo what the fill before it
    // showed. The move from Rifle to LightWhip, for one, has to take the level hint away and bring
    // the store button.
    WeaponryScreen screen;
    screen.Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlock);
        screen.WeaponCard().Enable(screen.Weapons().GetWeaponByType(c.type), false);
        EXPECT_EQ(screen.Shown("WeaponCardUnlockText"), c.unlock);
        // The hint and the store button exclude each other: a weapon handed out at a level shows
        // the hint, and one without such a level shows the button.
        EXPECT_EQ(screen.IsShown("WeaponCardStore"), c.unlock == "(none)");
        EXPECT_FALSE(screen.IsShown("WeaponCardEvolve"));
        EXPECT_FALSE(screen.IsShown("WeaponCardEquip"));
        EXPECT_FALSE(screen.IsShown("WeaponCardShards"));
    }
    // Filled last, straight after a locked weapon, so the evolve button has to come back and the
    // store's case must leave no hint behind.
    screen.WeaponCard().Enable(screen.Weapons().GetEquippedWeapon(), false);
    EXPECT_EQ(screen.Shown("WeaponCardUnlockText"), "(none)");
    EXPECT_TRUE(screen.IsShown("WeaponCardEvolve"));
    EXPECT_FALSE(screen.IsShown("WeaponCardEquip")); // already in the hand
}

TEST(WeaponCard, EvolvingSpendsTheShardsAndCoinsAndRedrawsTheCard) {
    WeaponryScreen screen;
    screen.SetEquippedLevel(2);
    // At level 2 an evolve takes 2 * 2 = 4 shards, so 5 leave 1. The coins are (2 + 1) times the
    // multiplier plus 7, and the 7 must be what remains.
    screen.Weapons().AddWeaponShard(WeaponType::Pistol, 5, true);
    const int price = screen.Economy().weaponEvolveCoinsPriceMultiplier * 3;
    screen.SetCoins(price + 7);
    screen.Open();
    EXPECT_TRUE(screen.Press("WeaponryWeaponTier"));
    ASSERT_TRUE(screen.IsShown("WeaponCard"));
    EXPECT_EQ(screen.Shown("WeaponCardShardsCount"), "5/4");

    EXPECT_TRUE(screen.Press("WeaponCardEvolve"));
    const WeaponVariant weapon = screen.Weapons().GetEquippedWeapon();
    EXPECT_EQ(weapon.Level, 3);
    EXPECT_EQ(weapon.ShardsAmount, 1);
    EXPECT_EQ(screen.Player().Hub().Progress().CurrentCoinsAmount, 7);
    EXPECT_EQ(screen.Shown("WeaponCardLevelText"), "Lvl. 3");
    // The leftover shard is now measured against level 3's need, 2 * 3 = 6.
    EXPECT_EQ(screen.Shown("WeaponCardShardsCount"), "1/6");
    // The weapon's level on the menu itself has to follow too, not just the text on the card.
    EXPECT_EQ(screen.Shown("WeaponryWeaponLevel"), "Lvl. 3");
    EXPECT_TRUE(screen.ButtonOf("AugmentSlot1")->Interactable()); // level 3 opens slot 1
    EXPECT_TRUE(screen.IsShown("WeaponCard"));
}

TEST(WeaponCard, AnEvolveShortOfShardsOrCoinsSpendsNothing) {
    struct Case {
        int shards;
        bool enoughCoins;
    };
    // The need at level 2 is 4 shards. The cases are too few shards with enough coins, enough
    // shards with one coin missing, and both short, so each of the two conditions is seen to
    // refuse alone.
    for (const Case c : {Case{1, true}, Case{4, false}, Case{0, false}}) {
        WeaponryScreen screen;
        screen.SetEquippedLevel(2);
        screen.Weapons().AddWeaponShard(WeaponType::Pistol, c.shards, true);
        const int price = screen.Economy().weaponEvolveCoinsPriceMultiplier * 3;
        screen.SetCoins(c.enoughCoins ? price : price - 1);
        screen.Open();
        screen.WeaponCard().Enable(screen.Weapons().GetEquippedWeapon(), false);
        engine::Animator& bar = *engine::FindUi<engine::Animator>(screen.World(), "WeaponCardShards");
        // Called directly rather than through the button, so the refusal tested is that of Evolve
        // itself, whatever state the button is in.
        screen.WeaponCard().Evolve();
        EXPECT_EQ(screen.Weapons().GetEquippedWeapon().Level, 2);
        EXPECT_EQ(screen.Weapons().GetEquippedWeapon().ShardsAmount, c.shards);
        EXPECT_EQ(screen.Player().Hub().Progress().CurrentCoinsAmount, c.enoughCoins ? price : price - 1);
        // The shard bar's Fail trigger answers for shards alone: with 4 shards and a coin missing
        // it stays at 0, and with both short it still fires once.
        EXPECT_EQ(bar.TriggerCount(EvolveProgress::Fail), c.shards < 4 ? 1 : 0);
    }
}

TEST(WeaponCard, EachStatRowOpensAtItsWeaponLevelAndSaysWhichOneAheadOfIt) {
    struct Case {
        int level;
        // For Damage, AttackSpeed, CritChance, KnockBack: 'u' usable, 'l' locked with its hint, '-' none.
        std::string parts;
    };
    // CritChance opens at level 3 and KnockBack at level 4. A row one level away shows its hint;
    // at level 2 KnockBack is two levels away and shows neither part.
    for (const Case& c : {Case{2, "uul-"}, Case{3, "uuul"}, Case{4, "uuuu"}}) {
        SCOPED_TRACE("weapon level " + std::to_string(c.level));
        WeaponryScreen screen;
        screen.SetEquippedLevel(c.level);
        screen.Open();
        screen.WeaponCard().Enable(screen.Weapons().GetEquippedWeapon(), false);
        // A row with neither part showing still exists and is active, so the count is 4 at every
        // level tested.
        ASSERT_EQ(Rows(screen).size(), 4u);
        const WeaponStatsType types[] = {WeaponStatsType::Damage, WeaponStatsType::AttackSpeed,
                                         WeaponStatsType::CritChance, WeaponStatsType::KnockBack};
        for (std::size_t i = 0; i < 4; ++i) {
            engine::GameObject& row = Row(screen, types[i])->GetGameObject();
            const engine::Transform* const active = row.GetTransform().Find("StatActive");
            const engine::Transform* const locked = row.GetTransform().Find("StatLocked");
            // ActiveSelf reads the part's own switch, so the result doesn't depend on whether its
            // parents are shown.
            EXPECT_EQ(active->GetGameObject().ActiveSelf(), c.parts[i] == 'u') << "stat " << i;
            EXPECT_EQ(locked->GetGameObject().ActiveSelf(), c.parts[i] == 'l') << "stat " << i;
            if (c.parts[i] == 'l') {
                EXPECT_EQ(
                    locked->Find("StatUnlocksAt")->GetGameObject().GetComponent<engine::Text>()->GetText(),
                    "Weapon level " + std::to_string(c.level + 1) + " required");
            }
        }
    }
}

TEST(WeaponCard, StatValuesShowAtMostTwoDecimalsAndCritChanceTopsOutAtForty) {
    WeaponTuning tuning;
    tuning.attackDamage = 12;
    tuning.damageMultiplier = 1.5f;
    tuning.rpm = 90.0f;
    tuning.attackSpeedMultiplier = 0.125f;
    tuning.critChance = 5.0f;
    tuning.critChanceMultiplier = 1.0f;
    tuning.knockBackChance = 0.1f;
    tuning.knockBackMultiplier = 0.2f;
    // ValueText needs no screen: it works from the weapon's tuning and a stat's type and level, so
    // levels past the cap can be tried too.
    const WeaponSO weapon("Test", tuning, {});
    const auto text = [&weapon](WeaponStatsType type, int level) {
        return WeaponStatController::ValueText(weapon, {"", type, level});
    };
    // The value is the base plus the multiplier times the full level, 12 + 1.5 * 3 = 16.5, unlike
    // an augment's stat, which starts at the bare base on level 1. The brackets hold the gain of
    // one more level.
    EXPECT_EQ(text(WeaponStatsType::Damage, 3), "16.5  (<color=#7DE202>+1.5</color>)");
    // 90 + 0.125 = 90.125 lies exactly between two roundings, in binary as well. It must go up to
    // 90.13, where rounding half to even would give 90.12.
    EXPECT_EQ(text(WeaponStatsType::AttackSpeed, 1), "90.13  (<color=#7DE202>+0.13</color>)");
    EXPECT_EQ(text(WeaponStatsType::KnockBack, 1), "0.3  (<color=#7DE202>+0.2</color>)");
    // 5 + 34 = 39, with one more point to gain. Level 35 reaches 40 and loses the bracket, and
    // level 41, which would make 46, is held at 40.
    EXPECT_EQ(text(WeaponStatsType::CritChance, 34), "39  (<color=#7DE202>+1</color>)");
    EXPECT_EQ(text(WeaponStatsType::CritChance, 35), "40");
    EXPECT_EQ(text(WeaponStatsType::CritChance, 41), "40");
    // Trailing zeros and a bare decimal point are dropped, and a small negative that rounds to
    // nothing must read "0", without a minus sign.
    for (const auto& [value, shown] : std::vector<std::pair<float, std::string>>{{40.0f, "40"},
                                                                                 {0.125f, "0.13"},
                                                                                 {12.50f, "12.5"},
                                                                                 {-0.004f, "0"},
                                                                                 {-1.25f, "-1.25"},
                                                                                 {1234.567f, "1234.57"}}) {
        EXPECT_EQ(NumberExtensions::FormatUpToTwoDecimals(value), shown);
    }
}

TEST(WeaponCard, ACritChanceAtItsTopOffersNoUpgrade) {
    WeaponryScreen screen;
    // CritChance needs weapon level 3 to be usable; below that the row would show its locked part
    // and not the value and the top mark checked here.
    screen.SetEquippedLevel(5);
    // Stats[2] is CritChance. The weapon is fetched again on every pass, because the loop ends on
    // the level that UpdateStat has just raised.
    while (screen.Weapons().GetEquippedWeapon().Stats[2].Level < WeaponStatController::kCritChanceMaxLevel) {
        screen.Weapons().UpdateStat(screen.Weapons().GetEquippedWeapon().Stats[2], WeaponType::Pistol);
    }
    // Plenty of coins, so a missing upgrade or badge can be put down to the stat's top level and
    // not to its price.
    screen.SetCoins(1000000);
    screen.Open();
    screen.WeaponCard().Enable(screen.Weapons().GetEquippedWeapon(), false);
    engine::GameObject& row = Row(screen, WeaponStatsType::CritChance)->GetGameObject();
    // A part that doesn't exist and a part that is hidden both count as not shown. The badge lies
    // under StatUpgrade, so hiding that hides the badge with it.
    const auto shown = [&row](const char* path) {
        const engine::Transform* const part = row.GetTransform().Find(path);
        return part != nullptr && part->GetGameObject().ActiveInHierarchy();
    };
    EXPECT_EQ(row.GetTransform()
                  .Find("StatActive/StatValue")
                  ->GetGameObject()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              "40");
    EXPECT_TRUE(shown("StatActive/StatMax"));
    EXPECT_FALSE(shown("StatActive/StatUpgrade"));
    EXPECT_FALSE(shown("StatActive/StatUpgrade/StatBadge"));
    // The counter-check: with the same coins, a stat that can still grow does show its badge.
    EXPECT_TRUE(Row(screen, WeaponStatsType::Damage)
                    ->GetGameObject()
                    .GetTransform()
                    .Find("StatActive/StatUpgrade/StatBadge")
                    ->GetGameObject()
                    .ActiveInHierarchy());
}

TEST(WeaponCard, AStatUpgradeSpendsItsPriceAndTheNextPriceIsTintedAgainstWhatIsLeft) {
    WeaponryScreen screen;
    screen.SetEquippedLevel(1);
    screen.Open();
    screen.WeaponCard().Enable(screen.Weapons().GetEquippedWeapon(), false);
    WeaponStatController& damage = *Row(screen, WeaponStatsType::Damage);
    const int price = damage.GetPrice();
    ASSERT_GT(price, 0);
    screen.SetCoins(price + 1); // the next level costs more than what is left
    // The coins were set after the card was filled, so the price tint is brought up to date by
    // hand before it is read.
    screen.Assets().updateBadgesChannel->RaiseEvent(0);
    const engine::Text& priceText = *damage.GetGameObject()
                                         .GetTransform()
                                         .Find("StatActive/StatUpgrade/StatPrice")
                                         ->GetGameObject()
                                         .GetComponent<engine::Text>();
    EXPECT_EQ(priceText.GetColor(), engine::Color::White());

    const int level = damage.Stat().Level;
    // The row is updated in place: `damage` and `priceText` are references taken before the
    // purchase and are read again after it, so the purchase must not rebuild the rows.
    damage.UpdateStat();
    EXPECT_EQ(screen.Weapons().GetEquippedWeapon().Stats[0].Level, level + 1);
    // Of price + 1 coins exactly 1 is left, too little for the next level, whose price must then
    // be drawn in the unaffordable colour.
    EXPECT_EQ(screen.Player().Hub().Progress().CurrentCoinsAmount, 1);
    EXPECT_EQ(priceText.GetText(), std::to_string(damage.GetPrice()));
    EXPECT_EQ(priceText.GetColor(), kUnaffordablePrice); // re-tinted by the badge raise

    damage.UpdateStat(); // short: nothing bought
    EXPECT_EQ(screen.Weapons().GetEquippedWeapon().Stats[0].Level, level + 1);
    EXPECT_EQ(screen.Player().Hub().Progress().CurrentCoinsAmount, 1);
}

TEST(WeaponCard, EquippingAnotherWeaponPutsItInTheHandAndClosesTheCard) {
    WeaponryScreen screen;
    screen.Weapons().AddWeaponShard(WeaponType::Shotgun, 1, true); // the first shard unlocks it
    screen.Open();
    engine::Animator& weapon = *engine::FindUi<engine::Animator>(screen.World(), "WeaponryWeaponTier");
    // Fetched after the shard was added, so the card gets the weapon as unlocked and offers Equip.
    screen.Menu().ShowWeaponInfo(screen.Weapons().GetWeaponByType(WeaponType::Shotgun));
    EXPECT_TRUE(screen.Press("WeaponCardEquip"));
    EXPECT_EQ(screen.Weapons().GetEquippedWeapon().Type, WeaponType::Shotgun);
    EXPECT_FALSE(screen.IsShown("WeaponCard"));
    EXPECT_EQ(screen.ImageOf("WeaponryWeapon")->SpriteId(), "WeaponShotgun");
    // The placement animation must be triggered once for the one equip, neither skipped nor
    // started twice.
    EXPECT_EQ(weapon.TriggerCount(WeaponryEquipmentController::WeaponOrAugmentPlacement), 1);
}

} // namespace
