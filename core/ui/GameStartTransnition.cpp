#include "core/ui/GameStartTransnition.h"

#include "core/utilities/CustomUtilities.h"

namespace vexium {

void GameStartTransnition::Awake() {
    if (engine::GameObject* const overlay = transnitionObject_.Get()) {
        overlay->SetActive(false);
    }
}

void GameStartTransnition::StartTransnition() {
    CustomUtilities::DeactivateRoutine(*this, transnitionRoutine_);
    transnitionRoutine_ = StartRoutine(Transnition());
}

engine::Routine GameStartTransnition::Transnition() {
    if (engine::GameObject* const overlay = transnitionObject_.Get()) {
        overlay->SetActive(true);
    }
    if (engine::Animator* const animator = animator_.Get()) {
        animator->Rebind();
        animator->Update(0.0f);
    }
    co_await engine::WaitForSecondsRealtime(transnitionDuration_ + kHoldExtraSeconds);
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(End);
    }
    co_await engine::WaitForSecondsRealtime(kEndSeconds);
    if (engine::GameObject* const overlay = transnitionObject_.Get()) {
        overlay->SetActive(false);
    }
    transnitionRoutine_ = {};
}

} // namespace vexium
