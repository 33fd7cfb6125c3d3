#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"

namespace vexium {

// The overlay played before a run starts: shown with its animation restarted, held for
// `transnitionDuration` + 0.66 s, sent its "End" trigger, and hidden 0.7 s later, all in real
// time. A new start plays it again from the beginning.
class GameStartTransnition : public engine::Component {
public:
    static constexpr double kHoldExtraSeconds = 0.66;
    static constexpr double kEndSeconds = 0.7;
    static inline const int End = engine::Animator::StringToHash("End");

    void StartTransnition();

    bool IsRunning() const { return IsRoutineRunning(transnitionRoutine_); }

    // Scene set-up, before the component wakes.
    void SetTransnition(engine::GameObject& transnitionObject, engine::Animator* animator) {
        transnitionObject_ = transnitionObject;
        animator_ = animator;
    }
    void SetTransnitionDuration(float seconds) { transnitionDuration_ = seconds; }
    float TransnitionDuration() const { return transnitionDuration_; }

protected:
    void Awake() override;

private:
    engine::Routine Transnition();

    engine::Ref<engine::GameObject> transnitionObject_;
    engine::Ref<engine::Animator> animator_;
    float transnitionDuration_ = 2.0f;
    engine::RoutineHandle transnitionRoutine_;
};

} // namespace vexium
