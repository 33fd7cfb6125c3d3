/*
 * Takes a value heard on the channel as a target and lets one routine move the shown number
 * towards it frame by frame, while a rise also shows a pop from the pool. An event heard during a
 * count starts no second routine; it changes the start and target that the running one reads on
 * its next frame. Pops on show are listed beside the pool, so hiding the counter can hand them
 * back. The setters have to be called before Awake, which reads what they stored.
 */
#include "menus/header/HeaderDisplayBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace vexium {

void HeaderDisplayBase::Awake() {
    if (channel_ != nullptr && channel_->onEvent) {
        channel_->onEvent->AddListener(this, &HeaderDisplayBase::OnEvent);
    }
    // InitializePool reads hasAnim_, so the flag has to be set before that call.
    hasAnim_ = anim_.IsValid();
    hasTextAnim_ = textAnimator_.Get() != nullptr;
    InitializePool();
}

void HeaderDisplayBase::OnDisable() {
    // The count stops with the component; the number stays where it got to.
    routine_ = {};
    // The list is moved out first, so nothing that touches shownPops_ during a release can disturb
    // the loop.
    const std::vector<engine::Ref<AnimCountDown>> shown = std::move(shownPops_);
    shownPops_.clear();
    for (const engine::Ref<AnimCountDown>& pop : shown) {
        if (AnimCountDown* const live = pop.Get(); live != nullptr && pool_) {
            pool_->Release(*live);
        }
    }
}

void HeaderDisplayBase::OnDestroy() {
    if (channel_ != nullptr && channel_->onEvent) {
        channel_->onEvent->RemoveListener(this, &HeaderDisplayBase::OnEvent);
    }
}

void HeaderDisplayBase::OnEvent(int valueToSet) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (IsRoutineRunning(routine_)) {
        // The running routine keeps its progress: with a count from 0 to 100 half done, an event
        // of 200 makes it 100 to 200, and the next frame shows 150 or a little more.
        startValue_ = targetValue_;
        targetValue_ = valueToSet;
        UpdateDisplay();
    } else {
        targetValue_ = valueToSet;
        routine_ = StartRoutine(OnValueChangedRoutine());
    }
    ActivateAnim(valueToSet < 0 || currentValue_ < targetValue_);
}

void HeaderDisplayBase::UpdateDisplay() {
    if (engine::Text* const text = text_.Get()) {
        text->SetText(std::to_string(currentValue_));
    }
}

engine::Routine HeaderDisplayBase::OnValueChangedRoutine() {
    float t = 0.0f;
    const bool isIncreasing = currentValue_ < targetValue_;
    // Comes before the loop because the direction is worked out from currentValue_ as it was
    // before the count.
    ActivateTextAnim(targetValue_, isIncreasing);
    startValue_ = currentValue_;
    while (true) {
        const auto frame = static_cast<float>(GetWorld().Time().UnscaledDeltaTime());
        // A count of no length (or a broken one) lands on the target at once.
        t = duration_ > 0.0f ? t + frame / duration_ : 1.0f;
        const float progress = std::clamp(t, 0.0f, 1.0f);
        const float shown =
            static_cast<float>(startValue_) + static_cast<float>(targetValue_ - startValue_) * progress;
        // Rounds down: from 0 to 5 with a duration of 0.5 and frames of 0.25 seconds, the number
        // shows 2, then 5.
        currentValue_ = static_cast<int>(std::floor(shown));
        UpdateDisplay();
        co_await engine::NextFrame();
        // Tested after the wait and against the latest target, so an event heard meanwhile keeps
        // the loop going.
        if (currentValue_ == targetValue_) {
            DisableTextAnim(isIncreasing);
            routine_ = {};
            co_return;
        }
    }
}

void HeaderDisplayBase::ActivateAnim(bool isIncreasing) {
    if (hasAnim_ && isIncreasing && pool_) {
        pool_->Get();
    }
}

bool HeaderDisplayBase::TextAnimatorShown() const {
    const engine::Animator* const animator = textAnimator_.Get();
    return animator != nullptr && animator->GetGameObject().ActiveInHierarchy();
}

void HeaderDisplayBase::ActivateTextAnim(int newValue, bool isIncreasing) {
    if (hasTextAnim_ && isIncreasing && TextAnimatorShown()) {
        textAnimator_->SetBool(kRunningHash, true);
        textAnimator_->SetInteger(kDirectionHash, newValue - currentValue_);
    }
}

void HeaderDisplayBase::DisableTextAnim(bool isIncreasing) {
    if (hasTextAnim_ && isIncreasing && TextAnimatorShown()) {
        textAnimator_->SetBool(kRunningHash, false);
        textAnimator_->SetInteger(kDirectionHash, 0);
    }
}

void HeaderDisplayBase::InitializePool() {
    engine::ObjectPool<AnimCountDown>::Actions actions;
    actions.create = [this]() -> AnimCountDown* {
        engine::GameObject& pop = GetWorld().Instantiate(anim_, &GetTransform());
        return pop.GetComponent<AnimCountDown>();
    };
    // The listener added here is removed in onRelease, so a pop used again calls ReleasePop once.
    actions.onGet = [this](AnimCountDown& pop) {
        pop.OnRelease.AddListener(this, &HeaderDisplayBase::ReleasePop);
        shownPops_.emplace_back(pop);
        pop.GetGameObject().SetActive(true);
        pop.GetTransform().SetLocalPosition(animPosition_);
    };
    actions.onRelease = [this](AnimCountDown& pop) {
        pop.OnRelease.RemoveListener(this, &HeaderDisplayBase::ReleasePop);
        pop.GetGameObject().SetActive(false);
    };
    actions.onDestroy = [this](AnimCountDown& pop) { GetWorld().Destroy(pop.GetGameObject()); };
    pool_.emplace(std::move(actions));
    // One idle pop made with the counter, so a rise in the menu makes no object.
    if (hasAnim_) {
        if (AnimCountDown* const pop = pool_->Get()) {
            // Goes through ReleasePop, not the pool alone, so the entry that onGet made in
            // shownPops_ goes too.
            ReleasePop(*pop, *pop);
        }
    }
}

void HeaderDisplayBase::ReleasePop(AnimCountDown& /*sender*/, AnimCountDown& pop) {
    // Off the list first, so OnDisable cannot release the same pop a second time.
    std::erase_if(shownPops_,
                  [&pop](const engine::Ref<AnimCountDown>& shown) { return shown.Get() == &pop; });
    if (pool_) {
        pool_->Release(pop);
    }
}

} // namespace vexium
