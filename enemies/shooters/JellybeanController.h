#pragma once

#include "core/channels/JellybeanShootEvent.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/projectiles/EnemyProjectileConfigs.h"
#include "enemies/shooters/ShotAim.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <utility>

namespace vexium {

// The jellybean's endless firing cycle, from each enable: one shot every `shootInterval` seconds
// at where the hero stands, the warning sign showing for the last second of each period; the
// animation starts the shot and the sign goes once it is fired.
class JellybeanController : public engine::Component {
public:
    static constexpr float WarningSeconds = 1.0f;
    static constexpr int Shoot = engine::Animator::StringToHash("Shoot");

    // Template set-up; the animator may be absent.
    void SetParts(EnemyDamageable* damageable, engine::Animator* animator, engine::GameObject& warningSign) {
        damageable_.Reset(damageable);
        animator_.Reset(animator);
        warningSign_.Reset(&warningSign);
    }
    void SetJellybeanShootChannel(std::shared_ptr<JellybeanShootEvent> jellybeanShoot) {
        jellybeanShoot_ = std::move(jellybeanShoot);
    }
    void SetStats(std::shared_ptr<const JellybeanStatsSO> stats) { stats_ = std::move(stats); }

    const ShotAim& LastShot() const { return shot_; }

    // The run in progress, whose hero it aims at.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShootRoutine();
    void Fire();

    engine::Ref<EnemyDamageable> damageable_;
    std::shared_ptr<JellybeanShootEvent> jellybeanShoot_;
    std::shared_ptr<const JellybeanStatsSO> stats_ = std::make_shared<const JellybeanStatsSO>();
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::GameObject> warningSign_;
    ShotAim shot_;
    engine::RoutineHandle shootRoutine_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
