/*
 * Moves the whole joystick in answer to touch events and sets its visibility at run start. The
 * resting place is read once in Start, and each lifted finger returns the joystick to it.
 */
#include "hud/Joystick.h"

#include "data/hub/DataController.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"

namespace vexium {

void Joystick::Start() {
    initialPosition_ = GetTransform().Position();
}

void Joystick::OnEnable() {
    if (scene_.inputReader) {
        scene_.inputReader->ScreenTouchStartEvent.AddListener(this, &Joystick::OnTouchStart);
        scene_.inputReader->ScreenTouchStopEvent.AddListener(this, &Joystick::OnTouchStop);
    }
    GameManager::GameStartEvent().AddListener(this, &Joystick::OnGameStart);
}

void Joystick::OnDisable() {
    if (scene_.inputReader) {
        scene_.inputReader->ScreenTouchStartEvent.RemoveListener(this, &Joystick::OnTouchStart);
        scene_.inputReader->ScreenTouchStopEvent.RemoveListener(this, &Joystick::OnTouchStop);
    }
    GameManager::GameStartEvent().RemoveListener(this, &Joystick::OnGameStart);
}

void Joystick::OnTouchStart(engine::Vector2 position) {
    // Touches are ignored while time stands still, so taps on a paused screen do not move the
    // joystick. OnTouchStop has no such check, so a finger lifted during a pause still sends it
    // back.
    if (GetWorld().Time().TimeScale() <= 0.0f) {
        return;
    }
    if (engine::GameObject* const graphics = scene_.joystickObject.Get()) {
        graphics->SetActive(true);
    }
    GetTransform().SetPosition({position.x, position.y, 0.0f});
}

void Joystick::OnTouchStop(engine::Vector2 /*position*/) {
    GetTransform().SetPosition(initialPosition_);
}

void Joystick::OnGameStart() {
    const DataController* const hub = DataController::I();
    // Only the alpha changes and the objects stay active. Without a data hub the joystick is
    // invisible.
    const float alpha = hub != nullptr && hub->JoystickStatus() ? 1.0f : 0.0f;
    for (const engine::Ref<engine::Image>& image : {scene_.joystickOuter, scene_.joystickInner}) {
        if (engine::Image* const target = image.Get()) {
            target->SetAlpha(alpha);
        }
    }
}

} // namespace vexium
