/*
 * Maps a calendar day or milestone to its reward. Day rewards come from a fixed table indexed by
 * the day's place in the cycle, while milestones first draw a kind of reward and, for shards, draw
 * again for the weapon or augment. Weapon draws pass through one ownership check that falls back
 * to the Pistol. The caller supplies the random generator, so the number and order of draws decide
 * what a given generator state yields.
 */
#include "popups/monthlylogin/MonthlyLoginRewards.h"

#include "data/augments/AugmentType.h"
#include "data/weapons/WeaponDataController.h"
#include "data/weapons/WeaponType.h"
#include "engine/platform/Random.h"
#include "popups/RewardToShardHelper.h"

namespace vexium {

namespace {

// Exclusive upper bound of the weapon draw, so the values 0 to 5 are cast to WeaponType. The
// enum's first six values must stay the weapons that have shards.
constexpr int kShardWeaponCount = 6;

// A missing weapon controller counts as not owned, which leads the caller to the Pistol's shard.
bool IsShardWeaponOwned(WeaponType weapon) {
    const WeaponDataController* const weapons = WeaponDataController::I();
    return weapons != nullptr && weapons->GetWeaponByType(weapon).Level > 0;
}

// The weapon's shards when it is owned, else the Pistol's.
RewardTypes ShardOfOwnedWeapon(WeaponType weapon) {
    // The Pistol needs no ownership lookup, since both outcomes would give its shard.
    return weapon != WeaponType::Pistol && IsShardWeaponOwned(weapon)
               ? RewardToShardHelper::ShardOfWeapon(weapon)
               : RewardTypes::ShardWeaponPistol;
}

// The C++ remainder takes the sign of the dividend, so a negative index is shifted up: -1 % 7 is
// -1, which becomes 6. The result is within 0 to 6 and can index an array directly.
int DayCycleIndex(int dayIndex) {
    const int index = dayIndex % MonthlyLoginRewards::CycleLength;
    return index < 0 ? index + MonthlyLoginRewards::CycleLength : index;
}

} // namespace

// Only cycle day 4 draws from the generator; the other days leave its state untouched. Index 11
// lands there too, as 11 % 7 = 4.
std::vector<RewardWithAmount> MonthlyLoginRewards::DayRewards(int dayIndex, engine::Random& random) {
    switch (DayCycleIndex(dayIndex)) {
    case 0:
        return {{RewardTypes::Coins, 500, false}};
    case 1:
        return {{RewardTypes::Energy, 5, false}};
    case 2:
        return {{RewardTypes::Gems, 10, false}};
    case 3:
        return {{RewardTypes::Coins, 800, false}};
    case 4: {
        // Drawn in the order they are listed.
        const RewardTypes weaponShard = RandomWeaponShard(random);
        const RewardTypes augmentShard = RandomAugmentShard(random);
        return {{RewardTypes::Vexiums, 2, false}, {weaponShard, 5, false}, {augmentShard, 5, false}};
    }
    case 5:
        return {{RewardTypes::Coins, 1200, false}};
    default:
        return {{RewardTypes::Gems, 15, false}};
    }
}

std::string MonthlyLoginRewards::DayAmountText(int dayIndex) {
    // Kept by hand in step with the amounts in DayRewards, so a change to one table needs the same
    // change in the other.
    static constexpr const char* kTexts[CycleLength] = {"500", "5", "10", "800", "", "1200", "15"};
    return kTexts[DayCycleIndex(dayIndex)];
}

// The upper bound is exclusive, so the draw is 0, 1 or 2 and the default branch takes 2. A shard
// result uses a second draw to pick which shard.
RewardWithAmount MonthlyLoginRewards::ConsecutiveReward(engine::Random& random) {
    switch (random.Range(0, 3)) {
    case 0:
        return {RewardTypes::GachaLabKey, 2, false};
    case 1:
        return {RandomWeaponShard(random), 10, false};
    default:
        return {RandomAugmentShard(random), 10, false};
    }
}

RewardWithAmount MonthlyLoginRewards::CumulativeOneReward(engine::Random& random) {
    switch (random.Range(0, 3)) {
    case 0:
        return {RewardTypes::GachaSecretKey, 2, false};
    case 1:
        return {RandomWeaponShard(random), 20, false};
    default:
        return {RandomAugmentShard(random), 20, false};
    }
}

RewardWithAmount MonthlyLoginRewards::CumulativeTwoReward(engine::Random& random) {
    static constexpr WeaponType kWeapons[] = {WeaponType::Rifle, WeaponType::Sniper, WeaponType::Shotgun,
                                              WeaponType::LightWhip, WeaponType::Lopata};
    // The bound 5 is the length of kWeapons and must change with it. The draw ignores ownership:
    // if three of the five weapons are not owned, three of the five outcomes turn into Pistol
    // shards.
    const WeaponType drawn = kWeapons[random.Range(0, 5)];
    return {ShardOfOwnedWeapon(drawn), 50, false};
}

// Ownership is applied after the draw, not by drawing again, so a player who owns only the Pistol
// gets its shard whatever the draw.
RewardTypes MonthlyLoginRewards::RandomWeaponShard(engine::Random& random) {
    return ShardOfOwnedWeapon(static_cast<WeaponType>(random.Range(0, kShardWeaponCount)));
}

// The + 1 makes Shield drawable under the exclusive bound. Unlike weapons, augments are not
// checked for ownership.
RewardTypes MonthlyLoginRewards::RandomAugmentShard(engine::Random& random) {
    // Over the twenty augments only: the slot markers Closed and None are no augment to draw.
    const auto augment = static_cast<AugmentType>(
        random.Range(static_cast<int>(AugmentType::Ricochet), static_cast<int>(AugmentType::Shield) + 1));
    return RewardToShardHelper::ShardOfAugment(augment);
}

} // namespace vexium
