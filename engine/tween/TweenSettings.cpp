// The settings of one tween of TweenSystem: ease, delay, loops, target and callbacks.

#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::tween_detail {

namespace {

TweenCallback TweenNode::*SlotMember(CallbackSlot slot) {
    switch (slot) {
    case CallbackSlot::Start:
        return &TweenNode::onStart;
    case CallbackSlot::Update:
        return &TweenNode::onUpdate;
    case CallbackSlot::StepComplete:
        return &TweenNode::onStepComplete;
    case CallbackSlot::Complete:
        return &TweenNode::onComplete;
    case CallbackSlot::Kill:
        return &TweenNode::onKill;
    }
    return &TweenNode::onUpdate;
}

} // namespace

void TweenSystem::SetEase(TweenId id, Ease ease) {
    if (TweenNode* n = Find(id)) {
        n->ease = ease != Ease::Unset ? ease : (n->isSequence ? Ease::Linear : defaultEase_);
        n->customEaseParams = false;
        n->curveEase = false;
    }
}

void TweenSystem::SetEase(TweenId id, Ease ease, float overshootOrAmplitude, float period) {
    if (TweenNode* n = Find(id)) {
        SetEase(id, ease);
        n->customEaseParams = true;
        n->easeOvershoot = overshootOrAmplitude;
        n->easePeriod = period;
    }
}

void TweenSystem::SetEase(TweenId id, const AnimationCurve& curve) {
    if (TweenNode* n = Find(id)) {
        n->curve = curve;
        n->curveEase = true;
    }
}

void TweenSystem::SetDelay(TweenId id, float seconds) {
    TweenNode* n = FindTopLevel(id);
    if (n != nullptr && !n->started && !n->delayDone) {
        n->delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    }
}

void TweenSystem::SetLoops(TweenId id, int loops, LoopType type) {
    if (TweenNode* n = FindTopLevel(id)) {
        n->loops = loops < 0 ? -1 : std::max(loops, 1);
        n->loopType = type;
    }
}

void TweenSystem::SetUnscaled(TweenId id, bool unscaled) {
    if (TweenNode* n = Find(id)) {
        n->unscaled = unscaled;
    }
}

void TweenSystem::SetAutoKill(TweenId id, bool autoKill) {
    if (TweenNode* n = Find(id)) {
        n->autoKill = autoKill;
    }
}

void TweenSystem::SetTarget(TweenId id, TweenTargetKey target) {
    if (TweenNode* n = Find(id)) {
        n->target = target;
    }
}

void TweenSystem::SetRelative(TweenId id) {
    TweenNode* n = Find(id);
    if (n != nullptr && !n->started) {
        n->relative = true;
    }
}

void TweenSystem::SetCallback(TweenId id, CallbackSlot slot, TweenCallback callback) {
    if (TweenNode* n = Find(id)) {
        n->*SlotMember(slot) = std::move(callback);
    }
}

} // namespace engine::tween_detail
