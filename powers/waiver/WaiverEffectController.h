#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "powers/waiver/WaiverAugmentConfigSo.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class Collider2D;
} // namespace engine

namespace vexium {

// Runs one Waiver use round the hero: its circles grow step by step, and every step turns back the
// enemies inside the current circle for a short time.
class WaiverEffectController : public engine::Component {
public:
    using CompleteCallback = std::function<void()>;

    void SetWaiverAnimator(engine::Animator& animator) { waiverAnimator_ = animator; }
    // Keeps the config the first time only.
    void InitializeController(std::shared_ptr<const WaiverAugmentConfigSo> config);

    // Starts a use from the first circle; a use still running is dropped without its callback.
    void ActivateWaiver(CompleteCallback onComplete);
    void ToDefaultState();

    bool IsRunning() const;

    // The radii, as shares of the full radius, at which a circle's steps apply the effect: one step a
    // tick, growing from the start size to full size in the raise length, until the circle's length.
    static std::vector<float> StepFractions(const WaiverCircleEffect& circle, float tick);

protected:
    void OnDisable() override { ToDefaultState(); }

private:
    engine::Routine Circles(CompleteCallback onComplete);
    void ApplyEffect(float radius);
    void ShowVisual(bool shown);

    engine::Ref<engine::Animator> waiverAnimator_;
    std::shared_ptr<const WaiverAugmentConfigSo> waiverAugmentConfig_;
    std::array<engine::Collider2D*, 30> enemiesCollidersCache_{};
    engine::RoutineHandle waiverRoutine_;
    bool initialized_ = false;
};

} // namespace vexium
