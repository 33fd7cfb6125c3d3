#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "flow/run/RunContext.h"

#include <functional>
#include <memory>

namespace vexium {

struct BazookaStatsSo;

// The Bazooka's aiming arrow: during a charge's wind-up it grows out of the Bazooka and turns
// toward the hero, at most so many degrees a second; where it points when it is grown is where the
// dash goes, which may be behind a hero on the move.
class BazookaChargePreparationAnimator : public engine::Component {
public:
    // Below this many degrees off the hero the arrow stops turning.
    static constexpr float AimToleranceDegrees = 0.25f;

    void SetParts(engine::Rigidbody2D& rb, engine::GameObject& chargeArrow, engine::SpriteRenderer* visual) {
        rb_ = rb;
        chargeArrow_ = chargeArrow;
        visual_ = visual;
    }

    // Starts a wind-up of `animTime` seconds. Once the arrow is grown, `completeCallback` gets its
    // direction; when the arrow's object is no longer active by then, `brokenCallback` runs instead,
    // so the attack does not stay running.
    void AnimatePreparation(std::shared_ptr<const BazookaStatsSo> bazookaStats, float animTime,
                            std::function<void(engine::Vector2)> completeCallback,
                            std::function<void()> brokenCallback);
    // Stops the wind-up and hides the arrow, flat.
    void ResetArrow();
    void DeactivateArrow() { ResetArrow(); }
    void ChangeArrowActiveState(bool isActive);
    // Stops the turning and the growth (without completing it).
    void ToDefaultState();
    void DeactivateRotateRoutine();

    engine::Vector2 ArrowMoveDir() const { return arrowMoveDir_; }
    bool Animated() const { return animated_; }

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnDisable() override { ToDefaultState(); }
    void OnDestroy() override { ToDefaultState(); }

private:
    engine::Routine RotateArrowRoutine(engine::Ref<engine::GameObject> target);
    void Mirror();

    engine::Ref<engine::Rigidbody2D> rb_;
    engine::Ref<engine::GameObject> chargeArrow_;
    engine::Ref<engine::SpriteRenderer> visual_;
    std::shared_ptr<const BazookaStatsSo> bazookaStats_;
    engine::Vector2 arrowMoveDir_;
    engine::Tween animationTween_;
    engine::RoutineHandle rotateArrowRoutine_;
    bool animated_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
