#pragma once

#include "core/channels/CraigShootEvent.h"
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

// The Craig's endless firing cycle, from each enable: a pause, the warning sign, then one slowing
// shot at where the hero stands as the warning ends, without stopping; its animation plays the
// shot after it.
class CraigController : public engine::Component {
public:
    static constexpr float PauseSeconds = 3.5f;
    static constexpr float WarningSeconds = 2.5f;
    static constexpr int Shoot = engine::Animator::StringToHash("shoot");

    // Template set-up; the animator may be absent.
    void SetParts(engine::Animator* animator, engine::GameObject& warningSign, bool isElite) {
        animator_.Reset(animator);
        warningSign_.Reset(&warningSign);
        isElite_ = isElite;
    }
    void SetCraigShootChannel(std::shared_ptr<CraigShootEvent> craigShoot) {
        craigShoot_ = std::move(craigShoot);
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

    std::shared_ptr<CraigShootEvent> craigShoot_;
    engine::Ref<engine::Animator> animator_;
    bool isElite_ = false;
    engine::Ref<engine::GameObject> warningSign_;
    ShotAim shot_;
    engine::RoutineHandle shootRoutine_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
