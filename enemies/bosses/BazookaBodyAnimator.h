#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace vexium {

// The Bazooka's body: its walk, its wind-up with the warning sign over it, and its dash.
class BazookaBodyAnimator : public engine::Component {
public:
    static constexpr int ChargeTrigger = engine::Animator::StringToHash("ChargeTrigger");
    static constexpr int ChargePreparationTrigger =
        engine::Animator::StringToHash("ChargePreparationTrigger");
    static constexpr int MovementTrigger = engine::Animator::StringToHash("MoveTrigger");

    void SetParts(engine::Animator* animator, engine::GameObject& warningSign) {
        animator_ = animator;
        warningSign_ = warningSign;
    }

    void AnimateMovement();
    // Shows the warning sign.
    void AnimateChargePreparation();
    // Hides the warning sign.
    void AnimateCharge();

    bool WarningShown() const;

protected:
    void OnDisable() override;

private:
    void ShowWarning(bool show);

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::GameObject> warningSign_;
};

} // namespace vexium
