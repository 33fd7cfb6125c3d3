#pragma once

#include "core/services/InstantService.h"
#include "core/types/EnemyType.h"
#include "engine/math/Vector.h"
#include "flow/run/RunContext.h"
#include "flow/run/RunSessionService.h"
#include "rewards/LocationLootEnemiesDropLimitationSo.h"
#include "rewards/LuckyTrainSpawnContainerSo.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace vexium {

// What one unit of the schedule still has to drop: its cases left and the kills left until its next.
struct LuckyTrainChestSpawnCell {
    static constexpr int NoMoreChests = 10000000;

    int chestSpawnRemain = 0;
    int nextSpawnChestEnemies = 0;
};

// The lucky-case schedule of a run: each unit of the location's schedule drops its one-prize cases
// while the share of the location's counted enemies killed lies in its window, at least
// `MinSpawnEnemiesDelay` kills apart. A unit whose window is too narrow for that drops its cases at
// once when the run starts. Opened at every run start while its switch is on, closed at every run end.
class LuckyTrainSessionControlService : public InstantService, public RunSessionService {
public:
    void InitializeService() override;

    // A new schedule for the run's location when the switch is on; otherwise nothing.
    void StartSession() override;
    // The kill count back to 0 and the schedule inactive.
    void FinishSession() override;
    // One counted kill at `position`: the first unit whose window holds the new share counts down and
    // drops a case when its countdown runs out.
    void TrySpawnLuckyTrainCaseOnEnemyDeath(engine::Vector2 position);
    // Whether the kind counts towards the location's enemies.
    bool IsEnemyRandomDropAvailable(EnemyType type) const { return enemiesLimitationHashSet_.contains(type); }
    void ToDefaultState();

    bool Activated() const { return activated_; }
    int EnemiesDiedCount() const { return activeSessionEnemiesDiedCount_; }
    int ActiveLocationEnemiesCount() const { return activeLocationEnemiesCount_; }
    const std::map<int, LuckyTrainChestSpawnCell>& Cells() const { return luckyTrainSpawnedChestsDict_; }

    // Scene set-up: the schedules (with their switch) and the kinds that do not count.
    void SetConfigs(std::shared_ptr<const LuckyTrainSpawnContainerSo> container,
                    std::shared_ptr<const LocationLootEnemiesDropLimitationSo> limitation) {
        luckyTrainSpawnContainer_ = std::move(container);
        enemiesDropLimitation_ = std::move(limitation);
        if (luckyTrainSpawnContainer_) {
            isActivationPossible_ = luckyTrainSpawnContainer_->ActivationPossible();
        }
    }
    void SetActivationPossible(bool possible) { isActivationPossible_ = possible; }

    // The run in progress, whose hero and location it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

private:
    void ActivateNewSession();
    void DrawCountdown(int unit);
    void DropCase(int unit, engine::Vector2 position);
    // Where a case dropped without a kill lies: the location's centre, or the hero when it has none.
    engine::Vector2 LocationPoint() const;
    int MinSpawnEnemiesDelay() const;

    std::shared_ptr<const LuckyTrainSpawnContainerSo> luckyTrainSpawnContainer_;
    std::shared_ptr<const LocationLootEnemiesDropLimitationSo> enemiesDropLimitation_;
    bool isActivationPossible_ = false;
    std::map<int, LuckyTrainChestSpawnCell> luckyTrainSpawnedChestsDict_;
    std::set<EnemyType> enemiesLimitationHashSet_;
    std::shared_ptr<const LuckyTrainSpawnConfigSo> activeTrainSpawnConfig_;
    int activeLocationEnemiesCount_ = 0;
    int activeSessionEnemiesDiedCount_ = 0;
    bool activated_ = false;
    bool initialized_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
