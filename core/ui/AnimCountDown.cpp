#include "core/ui/AnimCountDown.h"

namespace vexium {

void AnimCountDown::OnEnable() {
    StartRoutine(CountDown());
}

engine::Routine AnimCountDown::CountDown() {
    co_await engine::WaitForSeconds(waitTime_);
    OnRelease.Invoke(*this, *this);
}

} // namespace vexium
