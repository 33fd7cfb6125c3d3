#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "powers/rampage/RampageFatalityConfigSo.h"

#include <memory>

namespace engine {
class Animator;
} // namespace engine

namespace vexium {

class HeroModelVisualEffects;

// The rampage's look: an aura round the hero, the hero grown and pulsing in the rampage colour. It
// runs on its own clock: it goes down a rampage's time after the last reload that started or
// prolonged it.
class RampageFatalityAnimatorControl : public engine::Component {
public:
    static constexpr float kChangeScaleTime = 0.4f;
    static constexpr float kAnimationTickTime = 0.4f;

    // Template set-up: the aura and its animator (states "Appear" and "Disappear").
    void SetRampageEffect(engine::GameObject& aura, engine::Animator& animator) {
        rampageEffect_ = aura;
        rampageAnimator_ = animator;
    }

    // Once; a null config keeps the default tuning.
    void Initialize(std::shared_ptr<const RampageFatalityConfigSo> config,
                    HeroModelVisualEffects* heroModelVisualEffects);

    // Starts the look, or keeps it up for another rampage's time.
    void AnimateRampage();

    bool IsActiveEffect() const { return isActiveEffect_; }

protected:
    void OnDestroy() override;

private:
    engine::Routine DeactivationRoutine();
    void ActivateEffect();
    void DeactivateEffect();
    void ResetEffect();

    engine::Ref<engine::GameObject> rampageEffect_;
    engine::Ref<engine::Animator> rampageAnimator_;
    engine::Color rampageColor_{1.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<const RampageFatalityConfigSo> rampageFatalityConfig_ =
        std::make_shared<const RampageFatalityConfigSo>();
    engine::Ref<HeroModelVisualEffects> heroModelVisualEffects_;
    engine::RoutineHandle deactivationRoutine_;
    bool isActiveEffect_ = false;
    bool initialized_ = false;
};

} // namespace vexium
