#pragma once

#include "engine/platform/DateTime.h"

#include <string_view>

namespace vexium {

// The main progress record: runs, the three currencies, best score, the rewarded-ad counters, chapter
// chests and the piggy bank. A new record is blank (zeros, minimum dates); the owner's reset gives the
// game's starting values. Timestamps are UTC.
struct SaveDataClass {
    static constexpr std::string_view kTypeName = "SaveDataClass";

    int TotalRunsPerformed = 0;
    int CurrentCoinsAmount = 0;
    int TotalCoinsAmount = 0;
    int CurrentGemsAmount = 0;
    int TotalGemsAmount = 0;
    int CurrentVexiumsAmount = 0;
    int TotalVexiumsAmount = 0;
    int BestScore = 0;
    int CoinsByAdAttempts = 0;
    engine::DateTime CoinsRefreshAttemptsTime;
    int ClaimedChestChapters = 0;
    int RvLabBox = 0;
    int RvSecretBox = 0;
    int RvEnergyRefill = 0;
    int RvShopCoins = 0;
    int RvRevive = 0;
    int RvLuckyTrain = 0;
    int RvRefreshCards = 0;
    int RvSkipDailyWeeklyTask = 0;
    int RvRerollGachaBox = 0;
    int RvMonthlyLogin = 0;
    int KRvDailyShop = 0;
    int KRvDoubleReward = 0;
    int PiggyBankLevel = 0;
    int PiggyBankCurrentAmount = 0;
    engine::DateTime PiggyBankRefreshTime;
    int TotalRewardedVideosWatched = 0;
    int TotalInterstitialVideosWatched = 0;

    bool operator==(const SaveDataClass&) const = default;

    template <class Archive> void Serialize(Archive& ar) {
        ar(TotalRunsPerformed, CurrentCoinsAmount, TotalCoinsAmount, CurrentGemsAmount, TotalGemsAmount,
           CurrentVexiumsAmount, TotalVexiumsAmount, BestScore, CoinsByAdAttempts, CoinsRefreshAttemptsTime,
           ClaimedChestChapters, RvLabBox, RvSecretBox, RvEnergyRefill, RvShopCoins, RvRevive, RvLuckyTrain,
           RvRefreshCards, RvSkipDailyWeeklyTask, RvRerollGachaBox, RvMonthlyLogin, KRvDailyShop,
           KRvDoubleReward, PiggyBankLevel, PiggyBankCurrentAmount, PiggyBankRefreshTime,
           TotalRewardedVideosWatched, TotalInterstitialVideosWatched);
    }
};

} // namespace vexium
