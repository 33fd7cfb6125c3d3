#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "hero/HeroSpotEffectStateChangedEvent.h"

#include <utility>
#include <vector>

namespace vexium {

// The hero spot overlay of the HUD: its images fade in while the hero's standing-still attack bonus
// is on and fade out when it ends. The fades run on game time.
class CharacterSpotControl : public engine::Component {
public:
    static constexpr float DefaultAnimTime = 0.35f;

    void CharacterSpotEffectChanged(const HeroSpotEffectStateChangedEvent& e);
    void ToDefaultState();

    bool IsShown() const { return isActive_; }

    // Template set-up.
    void SetParts(engine::GameObject& spotsImagesHolder,
                  std::vector<engine::Ref<engine::Image>> spotAnimImages) {
        spotsImagesHolder_ = spotsImagesHolder;
        spotAnimImages_ = std::move(spotAnimImages);
    }
    float animTime = DefaultAnimTime;
    engine::Ease forwardAnimEase = engine::Ease::InSine;
    engine::Ease backwardAnimEase = engine::Ease::OutSine;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fade(bool in);
    engine::Routine FadeWait(bool hideAfter);

    engine::Ref<engine::GameObject> spotsImagesHolder_;
    std::vector<engine::Ref<engine::Image>> spotAnimImages_;
    std::vector<engine::Tween> animationTweenCollection_;
    engine::RoutineHandle animationWaitRoutine_;
    bool isActive_ = false;
};

} // namespace vexium
