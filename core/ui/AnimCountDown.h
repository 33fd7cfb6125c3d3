#pragma once

#include "core/events/MulticastEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace vexium {

// A pooled pop-up that hands itself back: each time it is enabled it waits `waitTime` seconds of
// game time (so a paused game holds it) and then raises OnRelease with itself as sender and as
// argument. Deactivated meanwhile, it waits anew the next time and raises nothing.
class AnimCountDown : public engine::Component {
public:
    MulticastEvent<AnimCountDown&, AnimCountDown&> OnRelease;

    float WaitTime() const { return waitTime_; }
    void SetWaitTime(float seconds) { waitTime_ = seconds; }

protected:
    void OnEnable() override;

private:
    engine::Routine CountDown();

    float waitTime_ = 1.0f;
};

} // namespace vexium
