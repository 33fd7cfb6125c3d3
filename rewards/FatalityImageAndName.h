#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vexium {

// The fatality picture of the recipe panel: the fatality an augment's recipe earns, darkened until
// it is earned; when a pick completes the recipe it lights up for a moment (real time).
class FatalityImageAndName : public engine::Component {
public:
    static constexpr float DefaultAnimationLength = 0.833333f;
    static constexpr const char* FatalityTrigger = "Fatality";

    void RenderFatalityImageAndName(AugmentType augment, bool isDisabledByDefault);
    // Mask off, the animation's trigger, its length of real time, mask on again.
    engine::Routine PlayFatalityAnimation();

    bool Darkened() const;

    // Template set-up.
    void SetParts(engine::Animator* fatalityAnimator, engine::GameObject& darkenedMask, engine::Image& image,
                  engine::Text& nameText) {
        fatalityAnimator_.Reset(fatalityAnimator);
        darkenedMask_ = darkenedMask;
        image_ = image;
        nameText_ = nameText;
    }
    float fatalityAnimationLength = DefaultAnimationLength;
    engine::Color activeTextColor = engine::Color::White();
    engine::Color disabledTextColor{0.5f, 0.5f, 0.5f, 1.0f};

protected:
    // A picture left lit by an animation cut short is darkened again.
    void OnDisable() override;

private:
    void SetMask(bool shown);

    engine::Ref<engine::Animator> fatalityAnimator_;
    engine::Ref<engine::GameObject> darkenedMask_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> nameText_;
};

} // namespace vexium
