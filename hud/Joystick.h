#pragma once

#include "core/input/InputReaderSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"

#include <memory>
#include <utility>

namespace vexium {

// The floating joystick: it jumps to where a finger touches the screen while the run is not stopped,
// and goes back to its resting place when the finger lifts. At each run start its ring and knob are
// made visible or invisible by the player's joystick setting; an invisible joystick still steers.
// The stick itself (the knob's travel and the "Move" input) is the platform's on-screen stick inside
// it; this component only moves and shows the whole joystick.
class Joystick : public engine::Component {
public:
    struct SceneObjects {
        std::shared_ptr<InputReaderSO> inputReader;
        // The joystick's graphics, hidden until the first touch.
        engine::Ref<engine::GameObject> joystickObject;
        engine::Ref<engine::Image> joystickOuter;
        engine::Ref<engine::Image> joystickInner;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    engine::Vector3 InitialPosition() const { return initialPosition_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTouchStart(engine::Vector2 position);
    void OnTouchStop(engine::Vector2 position);
    void OnGameStart();

    SceneObjects scene_;
    engine::Vector3 initialPosition_;
};

} // namespace vexium
