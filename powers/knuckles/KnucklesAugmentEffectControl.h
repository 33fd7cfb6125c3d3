#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "powers/knuckles/KnucklesAugmentConfigSo.h"

#include <memory>

namespace engine {
class Animator;
} // namespace engine

namespace vexium {

// The fist Knuckles shows when it strikes back. A strike within the fist's first moment leaves it
// playing; a later one starts it over.
class KnucklesAugmentEffectControl : public engine::Component {
public:
    // Template set-up: the fist's object and its animator.
    void SetKnucklesAnimator(engine::Animator& animator) { knucklesAnimator_ = animator; }

    // Once; a null config keeps the default timing.
    void InitializeEffect(std::shared_ptr<const KnucklesAugmentConfigSo> config);

    // Starts the fist; false (and nothing shown) before initialisation or while the last start is
    // too recent.
    bool AnimateKnuckles();

    bool FistShown() const;

protected:
    void OnDisable() override;

private:
    void ResetFist();
    engine::Routine AnimationRoutine();

    engine::Ref<engine::Animator> knucklesAnimator_;
    std::shared_ptr<const KnucklesAugmentConfigSo> knucklesAugmentConfig_ =
        std::make_shared<const KnucklesAugmentConfigSo>();
    engine::RoutineHandle animationRoutine_;
    bool readyToAnimate_ = true;
    bool initialized_ = false;
};

} // namespace vexium
