#pragma once

namespace vexium {

// The rewarded-ad placements, one per reward. Each value also selects one ad counter of the main
// progress record.
enum class RewardedAdPlacements {
    KRvLabBox = 0,
    KRvSecretBox = 1,
    KEnergyRefill = 2,
    KRvShopCoins = 3,
    KRvRevive = 4,
    KRvLuckyTrain = 5,
    KRvRefreshCards = 6,
    KRvSkipDailyWeeklyTask = 7,
    KRvRerollGachaBox = 8,
    KRvMonthlyLogin = 9,
    KRvDailyShop = 10,
    KRvDoubleReward = 11,
};

} // namespace vexium
