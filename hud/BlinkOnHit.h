#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace vexium {

// A white flash on a sprite struck by a hero projectile: the sprites' "Intensity" rises by a step a
// frame to its top and falls back to 0. A new hit starts the flash again from its first step.
class BlinkOnHit : public engine::Component {
public:
    static constexpr const char* IntensityProperty = "Intensity";

    // Template set-up: the sprites under `root` flash (by default those under this object, found when
    // the component is created).
    void CollectRenderersUnder(engine::GameObject& root);
    void SetSteps(float step, float targetIntensity) {
        step_ = step;
        targetIntensity_ = targetIntensity;
    }

    bool IsBlinking() const { return IsRoutineRunning(blinkRoutine_); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Blink();
    void SetIntensity(float value);

    float step_ = 0.15f;
    float targetIntensity_ = 0.85f;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers_;
    bool collected_ = false;
    engine::RoutineHandle blinkRoutine_;
};

} // namespace vexium
