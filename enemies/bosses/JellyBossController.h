#pragma once

#include "enemies/bosses/BossControllerBase.h"
#include "enemies/bosses/JellyBossStatsSO.h"
#include "enemies/shared/EnemyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <vector>

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace vexium {

class EnemyDamageable;
class EnemySpawnSystem;

// Jelly does not attack by itself. Every `spawnCooldown` seconds it puffs smoke, raises a shield
// that turns every hit away, and calls one minion at each of its spawn points through the run's
// spawner; the kind of minion goes by the quarter of its health it is in, measured against this
// life's maximum. The minions count among the location's remaining enemies at once.
class JellyBossController : public BossControllerBase {
public:
    static constexpr int Activate = engine::Animator::StringToHash("Activate");
    static constexpr int Deactivate = engine::Animator::StringToHash("Deactivate");
    static constexpr int Attack = engine::Animator::StringToHash("Attack");
    static constexpr float SmokeSeconds = 0.4f;
    static constexpr float AttackSeconds = 0.4f;
    static constexpr float CallSeconds = 0.2f;

    // Template set-up. The shield's picture shows while the shield is up.
    void SetStats(std::shared_ptr<const JellyBossStatsSO> stats) { jellyStats_ = std::move(stats); }
    void SetParts(EnemyDamageable& damageable, engine::Animator& bossAnimator,
                  engine::Animator& shieldAnimator, engine::SpriteRenderer& shieldPicture,
                  engine::ParticleSystem& smokeParticles, engine::ParticleSystem& passiveParticles,
                  std::vector<engine::Ref<engine::GameObject>> spawnPoints);

    void OnKill() override;
    // Turns every hit away while `status` holds.
    void ToggleShield(bool status);
    // Chooses the minion entry of the health quarter the boss is in now.
    void CheckHealthPercentage();

    const EnemyConfig* CurrentEnemyType() const { return currentEnemyType_.get(); }
    int QuarterHP() const { return quarterHP_; }

    // The run in progress, whose spawner it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;

private:
    engine::Routine SpawnEnemies();
    void ShowShield(bool shown, int trigger);

    std::shared_ptr<const JellyBossStatsSO> jellyStats_ = std::make_shared<const JellyBossStatsSO>();
    engine::Ref<EnemyDamageable> damageable_;
    engine::Ref<engine::Animator> bossAnimator_;
    engine::Ref<engine::Animator> shieldAnimator_;
    engine::Ref<engine::SpriteRenderer> shieldPicture_;
    engine::Ref<engine::ParticleSystem> smokeParticles_;
    engine::Ref<engine::ParticleSystem> passiveParticles_;
    std::vector<engine::Ref<engine::GameObject>> enemySpawnPoints_;
    engine::RoutineHandle spawnRoutine_;
    std::shared_ptr<const EnemyConfig> currentEnemyType_;
    engine::Ref<EnemySpawnSystem> enemySpawnSystem_;
    int quarterHP_ = 0;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
