#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "powers/destruction/DestructionFatalityConfigSo.h"

#include <memory>

namespace engine {
class Animator;
class Rigidbody2D;
} // namespace engine

namespace vexium {

class HeroMovementController;

// The clone's walk: it heads for the hero until it is within its offset, facing the way it goes.
class HeroCloneMovement : public engine::Component {
public:
    static constexpr float MinSqrMagnitude = 0.02f;
    static constexpr const char* IsWalking = "isWalking";

    // Template set-up: the figure it mirrors, its body and its animator (which may be missing).
    void SetParts(engine::GameObject& model, engine::Rigidbody2D& body, engine::Animator* animator);

    // Once: the hero's movement it follows; the clone starts below and to the left of the hero.
    void Initialize(HeroMovementController& targetMovementController,
                    std::shared_ptr<const DestructionFatalityConfigSo> config);

    engine::Vector2 MoveVector() const { return moveVector_; }

protected:
    void Update() override;

private:
    engine::Ref<engine::GameObject> model_;
    engine::Ref<engine::Rigidbody2D> rb2d_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<HeroMovementController> targetMovementController_;
    std::shared_ptr<const DestructionFatalityConfigSo> destructionFatalityConfig_ =
        std::make_shared<const DestructionFatalityConfigSo>();
    engine::Vector2 moveVector_{0.0f, 0.0f};
    float playerOffset_ = 0.0f;
    bool initialized_ = false;
};

} // namespace vexium
