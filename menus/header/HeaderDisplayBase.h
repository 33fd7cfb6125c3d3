#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "core/ui/AnimCountDown.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <vector>

namespace vexium {

// One counter of the menu header. It listens to the value-changed channel of its value and, on a
// change, counts the shown number from the old value to the new one over `duration` seconds of real
// time (so a stopped time scale does not hold it), popping a "+" next to it on a rise. A channel
// raised with a negative value is a pulse: it always pops.
//
// Changes heard while the counter is disabled are dropped: a counter that shows a stored value reads
// it again when it is enabled. Hiding the counter hands back the pops still showing, so a rise seen
// before a run does not pop again when the menu comes back, and the pool is not left short.
class HeaderDisplayBase : public engine::Component {
public:
    static constexpr int kRunningHash = engine::Animator::StringToHash("Running");
    static constexpr int kDirectionHash = engine::Animator::StringToHash("Direction");

    void OnEvent(int valueToSet);

    int CurrentValue() const { return currentValue_; }
    int TargetValue() const { return targetValue_; }
    bool IsCounting() const { return IsRoutineRunning(routine_); }

    // Scene set-up, before the counter first wakes: the channel, where the number goes (may be none),
    // the pop's template with where each pop stands (may be none), the length of one count and the
    // text's animator (may be none).
    void SetChannel(std::shared_ptr<IntEventChannelSO> channel) { channel_ = std::move(channel); }
    void SetText(engine::Text* text) { text_ = text; }
    void SetAnim(engine::Prefab anim, engine::Vector3 position) {
        anim_ = std::move(anim);
        animPosition_ = position;
    }
    void SetDuration(float seconds) { duration_ = seconds; }
    void SetTextAnimator(engine::Animator* animator) { textAnimator_ = animator; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Writes the shown value into the text.
    virtual void UpdateDisplay();

    engine::Text* ShownText() const { return text_.Get(); }
    // The shown value, set by a counter that reads its stored value when enabled.
    void SetCurrentValue(int value) { currentValue_ = value; }

private:
    engine::Routine OnValueChangedRoutine();
    void ActivateAnim(bool isIncreasing);
    void ActivateTextAnim(int newValue, bool isIncreasing);
    void DisableTextAnim(bool isIncreasing);
    void InitializePool();
    bool TextAnimatorShown() const;
    void ReleasePop(AnimCountDown& sender, AnimCountDown& pop);

    std::shared_ptr<IntEventChannelSO> channel_;
    engine::Ref<engine::Text> text_;
    engine::Prefab anim_;
    engine::Vector3 animPosition_;
    float duration_ = 0.5f;
    engine::Ref<engine::Animator> textAnimator_;
    bool hasTextAnim_ = false;
    bool hasAnim_ = false;
    engine::RoutineHandle routine_;
    int currentValue_ = 0;
    int startValue_ = 0;
    int targetValue_ = 0;
    std::optional<engine::ObjectPool<AnimCountDown>> pool_;
    std::vector<engine::Ref<AnimCountDown>> shownPops_;
};

} // namespace vexium
