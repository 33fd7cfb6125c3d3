#include "enemies/spawning/EnemySpawnSystem.h"

#include "core/events/EventBossSpawned.h"
#include "core/events/PubSubService.h"
#include "enemies/EnemyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenBindings.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <memory>

// The dividing families: how each taken one counts and moves its bar, how each that dies splits
// into two copies while the family may, the copies' hop off the split point, and the family's end.

namespace vexium {

void EnemySpawnSystem::RaiseDividorBar(int current, int maximum) {
    if (channels_.bossBarEvent) {
        channels_.bossBarEvent->RaiseEvent(
            BossBarConfig{static_cast<float>(current), static_cast<float>(maximum)});
    }
}

void EnemySpawnSystem::DividorTaken(EnemyType kind) {
    switch (kind) {
    case EnemyType::DividorBoss:
        RaiseDividorBar(dividors_.dividorBarValue, 2 * dividorDivision_);
        ++dividors_.currentDivision;
        break;
    case EnemyType::MiniBossDividor:
        RaiseDividorBar(dividors_.miniDividorBarValue, 2 * miniBossDivision_);
        ++dividors_.currentMiniDivision;
        break;
    default:
        // The magnet mini-dividors share the family but move no bar.
        ++dividors_.currentMiniDivision;
        break;
    }
    ++onScreen_;
}

void EnemySpawnSystem::DividorReleased(EnemyType kind, EnemyController& enemy) {
    const engine::Vector2 position = enemy.GetTransform().Position().XY();
    // Nothing splits once the run is over, nor while the world itself goes.
    const bool over = gameOver_ || GetWorld().TearingDown();
    if (kind == EnemyType::DividorBoss) {
        --dividors_.dividorBarValue;
        RaiseDividorBar(dividors_.dividorBarValue, 2 * dividorDivision_);
        if (over) {
            --dividors_.currentDivision;
            return;
        }
        DividorDivision(position);
        --dividors_.currentDivision;
        if (dividors_.currentDivision <= 0) {
            if (dividors_.lastBossFamily) {
                dividors_.lastBossFamily = false;
                engine::Log::Info("LAST BOSS");
                LastBossKilledProcess();
            } else {
                // A family that was not the location's last boss only leaves the screen: its first
                // one was counted by its mark and again when it was taken.
                onScreen_ = std::max(onScreen_ - 1, 0);
            }
        }
        return;
    }
    if (kind == EnemyType::MiniBossDividor) {
        --dividors_.miniDividorBarValue;
        RaiseDividorBar(dividors_.miniDividorBarValue, 2 * miniBossDivision_);
    }
    --dividors_.currentMiniDivision;
    if (!over) {
        DividorMiniDivision(kind, position);
    }
}

void EnemySpawnSystem::DividorDivision(engine::Vector2 position) {
    // The dying one still counts among the living here.
    if (dividors_.currentDivision >= maxDivision_ || dividors_.remainingDivision < 1) {
        return;
    }
    SpawnDividorCopies(EnemyType::DividorBoss, position);
    --dividors_.remainingDivision;
    totalEnemiesLeft_ += 2;
}

void EnemySpawnSystem::DividorMiniDivision(EnemyType kind, engine::Vector2 position) {
    if (dividors_.currentMiniDivision >= miniBossMaxDivision_) {
        return;
    }
    if (dividors_.remainingMiniDivision >= 1) {
        SpawnDividorCopies(kind, position);
        --dividors_.remainingMiniDivision;
        totalEnemiesLeft_ += 2;
        return;
    }
    if (dividors_.currentMiniDivision > 0) {
        return;
    }
    MiniDividorFamilyGone();
}

void EnemySpawnSystem::SpawnDividorCopies(EnemyType kind, engine::Vector2 position) {
    const auto entry = std::make_shared<const EnemyConfig>(EnemyConfig{kind, 1, false});
    for (int i = 0; i < 2; ++i) {
        SpawnEnemy(entry, nullptr, position, false);
    }
}

void EnemySpawnSystem::MiniDividorFamilyGone() {
    // The first of the family was counted once by its mark and once when it was taken.
    onScreen_ = std::max(onScreen_ - 1, 0);
    if (channels_.cameraShake) {
        channels_.cameraShake->RaiseEvent(cameraShakeConfig1_);
    }
    dividors_.firstMiniDividor = true;
    const engine::Ref<engine::GameObject> self(&GetGameObject());
    PubSubService::Publish(EventBossSpawned(self, true, false));
    PubSubService::Publish(EventBossSpawned(self, false, false));
}

void EnemySpawnSystem::HopAfterSpawn(EnemyType kind, EnemyController& enemy, engine::Vector2 spawnPoint) {
    switch (kind) {
    case EnemyType::DividorBoss:
        if (dividors_.firstDividor) {
            dividors_.firstDividor = false;
        } else {
            AfterSpawnAnimate(enemy, dividors_.dividorFlag, spawnPoint, DividorHop);
        }
        return;
    case EnemyType::MiniBossDividor:
    case EnemyType::MagnetMiniBossDividor:
        if (dividors_.firstMiniDividor) {
            dividors_.firstMiniDividor = false;
        } else {
            AfterSpawnAnimate(enemy, dividors_.dividorMiniFlag, spawnPoint,
                              kind == EnemyType::MiniBossDividor ? MiniDividorHop : MagnetMiniDividorHop);
        }
        return;
    default:
        return;
    }
}

void EnemySpawnSystem::AfterSpawnAnimate(EnemyController& enemy, bool& flag, engine::Vector2 spawnPoint,
                                         float horizontalOffset) {
    const engine::Vector3 target{flag ? spawnPoint.x - horizontalOffset : spawnPoint.x + horizontalOffset,
                                 spawnPoint.y, 0.0f};
    engine::TweenJump(enemy.GetTransform(), target, HopJumpPower, 1, HopSeconds);
    flag = !flag;
}

} // namespace vexium
