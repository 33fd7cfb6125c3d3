/*
 * Plays one floating text from activation to release. OnEnable starts the life timer, and Display
 * separately fills in the label, shadow and icon and starts the animation, so both are needed for
 * each use. When the timer ends, the animation is killed and OnRelease tells the listener that the
 * text can go back.
 */
#include "hud/WorldTextController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenBindings.h"
#include "engine/tween/TweenManager.h"
#include "hud/WorldTextColors.h"

namespace vexium {

void WorldTextController::OnEnable() {
    // Stopping any earlier timer first keeps a reused text from being released early by an old
    // one.
    StopRoutine(destroyRoutine_);
    destroyRoutine_ = StartRoutine(ReleaseAfterLife());
}

void WorldTextController::OnDisable() {
    StopRoutine(destroyRoutine_);
    destroyRoutine_ = {};
}

engine::Routine WorldTextController::ReleaseAfterLife() {
    co_await engine::WaitForSeconds(LifeSeconds);
    // Killed before the release is raised, so no tween still moves or fades the text once it is
    // handed back.
    KillAnimation();
    OnRelease.Invoke(*this);
}

void WorldTextController::KillAnimation() {
    animationTweenSequence_.Kill();
    animationTweenSequence_ = {};
}

void WorldTextController::Display(const EventWorldTextConfig& config) {
    engine::Text* const text = text_.Get();
    engine::Image* const icon = critIconImage_.Get();
    engine::RectTransform* const art = artRectTransform_.Get();
    if (icon != nullptr) {
        icon->SetEnabled(config.Type == WorldTextType::EnemyCrit);
        // The last use faded the icon to 0, so its alpha is restored here; the label and shadow
        // get theirs back below.
        icon->SetAlpha(1.0f);
    }
    if (text != nullptr) {
        text->SetText(config.Value);
        engine::Color colour = WorldTextColor(config.Type);
        colour.a = 1.0f;
        text->SetColor(colour);
    }
    engine::Text* const shadow = shadow_.Get();
    if (shadow != nullptr) {
        shadow->SetText(config.Value);
        shadow->SetAlpha(ShadowAlpha);
    }
    KillAnimation();
    // Without the art there is no animation, but the timer still releases the text.
    if (art == nullptr) {
        return;
    }
    art->SetAnchoredPosition({0.0f, 0.0f});
    art->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});

    // From 0 to 0.2 s the art rises to 45 and grows from 0 to 1.2; from 0.2 to 0.9 s it sinks
    // back, shrinks to 1 and fades. The end, 0.2 + 0.7, matches LifeSeconds, so changing one
    // duration means adjusting the other.
    engine::Sequence sequence = GetWorld().Tweens().CreateSequence();
    sequence.Insert(
        0.0f, engine::TweenAnchorPos(*art, {0.0f, RiseHeight}, RiseSeconds).SetEase(engine::Ease::InSine));
    sequence.Insert(
        0.0f, engine::TweenScale(art->GetTransform(), RiseScale, RiseSeconds).SetEase(engine::Ease::InSine));
    sequence.Insert(
        RiseSeconds,
        engine::TweenAnchorPos(*art, {0.0f, 0.0f}, SettleSeconds).SetEase(engine::Ease::OutCubic));
    sequence.Insert(
        RiseSeconds,
        engine::TweenScale(art->GetTransform(), 1.0f, SettleSeconds).SetEase(engine::Ease::OutCubic));
    if (text != nullptr) {
        sequence.Insert(RiseSeconds,
                        engine::TweenFade(*text, 0.0f, SettleSeconds).SetEase(engine::Ease::OutCubic));
    }
    if (icon != nullptr) {
        sequence.Insert(RiseSeconds,
                        engine::TweenFade(*icon, 0.0f, SettleSeconds).SetEase(engine::Ease::OutCubic));
    }
    // The shadow goes with its text, or a dark copy of the number would stay behind.
    if (shadow != nullptr) {
        sequence.Insert(RiseSeconds,
                        engine::TweenFade(*shadow, 0.0f, SettleSeconds).SetEase(engine::Ease::OutCubic));
    }
    animationTweenSequence_ = sequence;
}

} // namespace vexium
