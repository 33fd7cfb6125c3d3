#pragma once

#include "core/events/EventBossSpawned.h"
#include "core/ui/TransitionScreen.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "flow/run/RunContext.h"
#include "rewards/DroppableRepartisationSystemSO.h"
#include "rewards/ExperienceValuesConfigurationSo.h"
#include "rewards/LevelUpSO.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class LevelUpController;
class LootSpawnService;

// The run's scripted reward bursts: small orbs scattered round the hero just after the run starts;
// when the last living mini-boss dies, a white flash, a magnet, a heap of large orbs worth about
// 0.8 x `levelUps` of the current level's target, and shards; when a boss dies, the flash and
// shards. Every burst point is a free spot (no obstacle within 1 unit) at a whole-unit offset of
// -3 to +2 on each axis from where the burst starts.
class DroppableRepartisationController : public engine::Component {
public:
    static constexpr float StartDelay = 0.2f;
    static constexpr float BurstDelay = 0.3f;
    static constexpr float FlashExtraSeconds = 0.05f;
    static constexpr float HighXpShare = 0.8f;
    static constexpr float FreePointRadius = 1.0f;
    static constexpr int OffsetMin = -3;
    static constexpr int OffsetEnd = 3;

    struct SceneObjects {
        std::shared_ptr<const DroppableRepartisationSystemSO> droppableSO;
        engine::Ref<LevelUpController> levelUpController;
        std::shared_ptr<const LevelUpSO> levelUpStats;
        engine::Ref<TransitionScreen> whiteBoom;
        std::shared_ptr<const ExperienceValuesConfigurationSo> xpConfig;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // The listener of the bus's boss events.
    void CheckForChanges(const EventBossSpawned& e);

    // A free spot round `position`: the candidates at whole-unit offsets of -3 to +2 are tried in a
    // random order and the first without an "Obstacle" collider within 1 unit is taken; when every
    // one is blocked the burst falls back to the hero's position (or `position` without a hero).
    engine::Vector3 GetRandomPosition(engine::Vector3 position);

    // The High orbs of a mini-boss burst at run level `level`.
    static int MiniBossOrbCount(const DroppableRepartisationSystemSO& so, const LevelUpSO& curve, int level,
                                int highXpValue);

    std::size_t LivingMiniBosses() const { return miniBosses_.size(); }
    bool FlashShowing() const { return IsRoutineRunning(screenBloomRoutine_); }

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    const DroppableRepartisationSystemSO& Config() const;
    void OnGameStart();
    void OnGameFinished();
    engine::Routine DelayedSpawn();
    void SpawnXpInCenter();
    engine::Routine ScreenBoom();
    engine::Routine SpreadAccordingLoot(engine::Vector3 p);
    engine::Routine SpreadBossLoot(engine::Vector3 p);
    void RestartFlash();
    engine::Vector3 HeroPosition(engine::Vector3 fallback) const;

    SceneObjects scene_;
    int highXpValue_ = 0;
    int lowXpValue_ = 0;
    float duration_ = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> miniBosses_;
    engine::Ref<LootSpawnService> lootSpawnService_;
    engine::RoutineHandle startRoutine_;
    engine::RoutineHandle spreadLootRoutine_;
    engine::RoutineHandle spreadAccordingLoot_;
    engine::RoutineHandle screenBloomRoutine_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
