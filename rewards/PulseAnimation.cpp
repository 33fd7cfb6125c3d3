/*
 * Runs an image's pulse as a looping tween sequence tied to the component's enabled state.
 * Enabling can start it, disabling pauses it and puts the start look back, and destruction kills
 * what is still scheduled. PlayByReenable builds on the same hooks: it switches the object off and
 * on through two delayed calls.
 */
#include "rewards/PulseAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenBindings.h"

namespace vexium {

void PulseAnimation::OnEnable() {
    if (autoPlay_) {
        Play();
    }
}

void PulseAnimation::OnDisable() {
    ResetPulse();
}

void PulseAnimation::OnDestroy() {
    pulseAnimation_.Kill();
    reenableOff_.Kill();
    reenableCall_.Kill();
    if (engine::Image* const image = image_.Get()) {
        GetWorld().Tweens().KillAll(image);
        GetWorld().Tweens().KillAll(&image->GetTransform());
    }
}

void PulseAnimation::Play() {
    engine::Image* const image = image_.Get();
    if (image == nullptr) {
        return;
    }
    image->SetColor(look_.startColor);
    engine::Transform& transform = image->GetTransform();
    transform.SetLocalScale(look_.startScale);
    // The old sequence is killed before the new one replaces it; otherwise two endless loops could
    // drive the same image.
    pulseAnimation_.Kill();
    // One loop takes 2 s: colour and scale go out together in the first second and back together
    // in the next. It ends on the start look, so Restart shows no jump.
    pulseAnimation_ =
        GetWorld()
            .Tweens()
            .CreateSequence()
            .Append(engine::TweenColor(*image, look_.endColor, HalfPeriod).SetEase(engine::Ease::InOutSine))
            .Join(engine::TweenScale(transform, look_.endScale, HalfPeriod).SetEase(engine::Ease::InOutSine))
            .Append(engine::TweenColor(*image, look_.startColor, HalfPeriod).SetEase(engine::Ease::InOutSine))
            .Join(
                engine::TweenScale(transform, look_.startScale, HalfPeriod).SetEase(engine::Ease::InOutSine))
            .SetLoops(-1, engine::LoopType::Restart)
            .SetUpdate(true);
}

void PulseAnimation::Stop() {
    pulseAnimation_.Pause();
}

void PulseAnimation::ResetPulse() {
    Stop();
    if (engine::Image* const image = image_.Get()) {
        image->SetColor(look_.startColor);
        image->GetTransform().SetLocalScale(look_.startScale);
    }
}

void PulseAnimation::PlayByReenable() {
    Stop();
    if (engine::Image* const image = image_.Get()) {
        image->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
    GetGameObject().SetActive(true);
    const engine::Ref<PulseAnimation> self(this);
    engine::TweenManager& tweens = GetWorld().Tweens();
    // Both delays count from this call, so the object is off from 0.05 s to 0.1 s. Killing the
    // earlier pair first lets a repeated call start the blink afresh.
    reenableOff_.Kill();
    reenableCall_.Kill();
    reenableOff_ = tweens.DelayedCall(
        BlinkOff,
        [self] {
            if (PulseAnimation* const pulse = self.Get()) {
                pulse->GetGameObject().SetActive(false);
            }
        },
        true);
    reenableCall_ = tweens.DelayedCall(
        BlinkBack,
        [self] {
            if (PulseAnimation* const pulse = self.Get()) {
                pulse->GetGameObject().SetActive(true);
                pulse->Play();
            }
        },
        true);
}

} // namespace vexium
