#pragma once

#include "core/channels/EventTextOnScreen.h"
#include "core/types/EnemyType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <memory>
#include <utility>

namespace vexium {

// The wave routine's announcements on the run's screen: the text of a wave's start or end, shown
// for about three seconds in the frame of its enemy's class (a boss, mini-boss or elite alert, or a
// plain text). A new text replaces the one shown and restarts the timer; a blank one only clears
// the frames.
class TextOnScreenController : public engine::Component {
public:
    // The frame a kind's texts stand in.
    enum class AlertFrame { Boss, MiniBoss, Elite, Simple };

    static constexpr float AlertSeconds = 3.0f;
    static constexpr float SimpleTextSeconds = 3.1f;

    struct SceneObjects {
        std::shared_ptr<EventTextOnScreen> textOnScreen;
        engine::Ref<engine::Text> textUI;
        engine::Ref<engine::GameObject> bossAlert;
        engine::Ref<engine::GameObject> miniBossAlert;
        engine::Ref<engine::GameObject> eliteAlert;
        engine::Ref<engine::GameObject> simpleText;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // The class of a kind; Undefined is a plain text.
    static AlertFrame FrameOf(EnemyType enemyType);
    static float SecondsShown(AlertFrame frame);

    // Handler of the alert channel.
    void ShowTextOnScreen(const void* sender, const EventTextOnScreenConfig& config);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DestroyRoutine(float duration);
    void HideFrames();
    const engine::Ref<engine::GameObject>& FrameObject(AlertFrame frame) const;

    SceneObjects scene_;
    engine::RoutineHandle destroyRoutine_;
};

} // namespace vexium
