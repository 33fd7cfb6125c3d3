#pragma once

#include "core/channels/PolicemanShootEvent.h"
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

// The elite policeman's endless firing cycle, from each enable: one spinning shot every
// `shootRate` seconds at where the hero stands, the warning sign showing for the last 1.5 s of
// each period; its animation plays the shot after it.
class ElitePolicemanController : public engine::Component {
public:
    static constexpr float WarningSeconds = 1.5f;
    static constexpr int Shoot = engine::Animator::StringToHash("shoot");

    // Template set-up; the animator may be absent.
    void SetParts(engine::Animator* animator, engine::GameObject& warningSign, float shootRate) {
        animator_.Reset(animator);
        warningSign_.Reset(&warningSign);
        shootRate_ = shootRate;
    }
    void SetPolicemanShootChannel(std::shared_ptr<PolicemanShootEvent> policemanShoot) {
        policemanShoot_ = std::move(policemanShoot);
    }

    const ShotAim& LastShot() const { return shot_; }

    // The run in progress, whose hero it aims at.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShootRoutine();
    void Fire();

    float shootRate_ = 0.0f;
    std::shared_ptr<PolicemanShootEvent> policemanShoot_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::GameObject> warningSign_;
    ShotAim shot_;
    engine::RoutineHandle shootRoutine_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
