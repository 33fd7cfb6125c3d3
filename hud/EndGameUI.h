#pragma once

#include "core/services/SingletonComponent.h"
#include "core/types/RewardWithAmount.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hero/HeroActiveSessionLootService.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexium {

class GameplayStatsController;
class PiggyBankGameplay;
class RewardPopUpReward;

// The end-of-run screen. After a defeat it first offers one revive per run for a rewarded ad, with a
// ten-second countdown; with no revive left, when the offer runs out or is declined, and after every
// victory it shows the result plaque (victory or defeat, kills, best score, run time) and reveals the
// rewards one by one: the run's shards shared out among the player's weapons and augments and granted
// right there, then the coins, experience and Vexium of the run (paid when the run is cleared), then
// the piggy bank. Its buttons end the run. Every wait is in real time: the HUD has stopped game time.
//
// The reveal never stops on bad data: a loot kind or an item name it does not know is logged and
// skipped, so the buttons always come.
class EndGameUI : public SingletonComponent<EndGameUI> {
public:
    static constexpr float StartTime = 10.0f;
    // Real-time pauses of the reveal.
    static constexpr double RevealStep = 0.15;
    static constexpr double TimeStep = 0.6;
    static constexpr double PiggyStep = 1.0;
    // Experience is shown from this account level on, Vexium from the next, the piggy bank from this.
    static constexpr int PiggyAccountLevel = 4;
    static constexpr int VexiumAccountLevel = 6;
    // Horizontal distance between two reward icons.
    static constexpr float IconSpacing = 170.0f;

    struct SceneObjects {
        engine::Ref<PiggyBankGameplay> piggyBankGameplay;
        // The whole screen.
        engine::Ref<engine::GameObject> endGameUI;
        engine::Ref<engine::GameObject> endPlaque;
        engine::Ref<engine::Text> headerText;
        engine::Ref<engine::Image> headerImage;
        // Entry 0 the victory art, entry 1 the defeat art.
        std::array<std::string, 2> headerSprites;
        engine::Ref<engine::Text> scoreText;
        engine::Ref<engine::Text> bestScoreText;
        engine::Ref<engine::Text> scoreOutOffText;
        engine::Ref<engine::Text> timeText;
        engine::Ref<engine::GameObject> header;
        engine::Ref<engine::GameObject> winUI;
        engine::Ref<engine::GameObject> loseUI;
        engine::Ref<engine::GameObject> timeObj;
        engine::Ref<engine::GameObject> rewardsObj;
        engine::Ref<engine::GameObject> buttonContainer;
        // Parent and spawn point of the reward icons.
        engine::Ref<engine::GameObject> center;
        // The reward icon: an object with a RewardPopUpReward.
        engine::Prefab rewardTemplate;
        engine::Ref<engine::GameObject> reviveObj;
        engine::Ref<engine::Text> countDownText;
        engine::Ref<engine::Image> countDownImage;
        engine::Ref<engine::GameObject> reviveByAdButton;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // Lost or won: a revive offer when the run is lost and has a revive left (which it uses up),
    // otherwise the plaque.
    void Enable(bool isWin, std::string time, GameplayStatsController* statsController);
    // Hides the plaque, the revive offer and the whole screen.
    void Disable();

    // Buttons.
    void ReviveByAd();
    void NoRevive();
    void Continue(bool isPiggy);
    void DoubleCoins();

    // The ad service's answers for the revive and the double coins.
    static void ReviveAdWatchedCallback(bool isRewarded);
    static void DoubleCoinsAdWatchedCallback(bool isRewarded);

    // What the screen holds, for tests and logs.
    float CurrentTime() const { return currentTime_; }
    bool IsCountdownHolding() const { return !updateTime_; }
    bool IsRevealRunning() const { return IsRoutineRunning(displayRoutine_); }
    // The reward icons the last reveal shows.
    std::vector<const RewardPopUpReward*> ShownRewards() const;
    // The three entries of the last reveal: coins, experience, Vexium.
    const RewardWithAmount& CoinsReward() const { return coins_; }
    const RewardWithAmount& ExperienceReward() const { return experience_; }
    const RewardWithAmount& VexiumReward() const { return vexiums_; }

protected:
    EndGameUI& GetCurrentInstance() override { return *this; }
    // Builds the icon pool and finds the run loot ledger.
    void Awake() override;

private:
    void OpenReviveOffer();
    void ShowResultPlaque();
    engine::Routine ReviveCountdown();
    engine::Routine Reveal(bool isWin);
    // One icon of the reveal.
    void ShowReward(RewardTypes type, int amount);
    void ArrangeIcons();
    std::vector<std::string> ShardCandidates() const;
    int Kills() const;

    SceneObjects scene_;
    std::vector<HeroActiveSessionLootService::LootEntry> rewards_;
    std::optional<engine::ObjectPool<RewardPopUpReward>> rewardContainers_;
    std::vector<engine::Ref<RewardPopUpReward>> rewardContainersToRelease_;
    engine::Ref<HeroActiveSessionLootService> heroActiveSessionLootService_;
    float currentTime_ = 0.0f;
    bool updateTime_ = false;
    engine::RoutineHandle countdownRoutine_;
    bool isWin_ = false;
    std::string time_;
    engine::Ref<GameplayStatsController> statsController_;
    engine::RoutineHandle displayRoutine_;
    RewardWithAmount coins_{RewardTypes::Coins, 0, false};
    RewardWithAmount experience_{RewardTypes::Experience, 0, false};
    RewardWithAmount vexiums_{RewardTypes::Vexiums, 0, false};
};

} // namespace vexium
