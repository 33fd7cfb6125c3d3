#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"

#include <utility>

namespace vexium {

class InitializeManager;

// The intro story a new player sees before the first run, on the start-up's narrative canvas:
// four slides under their own music. The advance button moves one slide on; on reaching the fourth
// the music fades and, half a second of real time later, the narrative hands back to the start-up,
// which starts the first run. From then on the advance button does nothing, so the hand-back and
// everything before it happen once.
class Narrative : public engine::Component {
public:
    static constexpr float MusicFadeInTime = 5.0f;
    static constexpr float MusicFadeOutTime = 0.5f;
    static constexpr double HandBackDelay = 0.5;
    // The trigger that makes a slide's animation jump to its end.
    static constexpr int Skip = engine::Animator::StringToHash("Skip");

    struct SceneObjects {
        engine::Ref<InitializeManager> initializeManager;
        engine::Ref<engine::GameObject> slide1;
        engine::Ref<engine::GameObject> slide2;
        engine::Ref<engine::GameObject> slide3;
        engine::Ref<engine::GameObject> slide4;
        engine::Ref<engine::Animator> animator1;
        engine::Ref<engine::Animator> animator2;
        engine::Ref<engine::Animator> animator3;
    };

    // Bound to the advance button.
    void NextStep();
    // Bound to the skip control: ends the shown slide's animation.
    void SkipAnimation();

    // Scene set-up.
    void SetSceneObjects(SceneObjects objects) { objects_ = std::move(objects); }

    bool HasHandedBack() const { return handedBack_; }

protected:
    void OnEnable() override;

private:
    engine::Routine FinishingRoutine();

    SceneObjects objects_;
    engine::Ref<engine::AudioSource> audioSource_;
    engine::RoutineHandle finishingRoutine_;
    // The fourth slide was reached: later presses of the advance button are ignored.
    bool finishing_ = false;
    bool handedBack_ = false;
};

} // namespace vexium
