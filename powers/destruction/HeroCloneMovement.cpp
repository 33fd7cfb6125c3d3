/*
 * Walks the clone toward the hero by setting its body's velocity each update. Initialize places
 * the clone and stores the target and tuning; until then Update does nothing. The move vector is
 * either zero or of length one, and it decides the animation, the speed and the facing together.
 */
#include "powers/destruction/HeroCloneMovement.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "hero/HeroMovementController.h"

namespace vexium {

void HeroCloneMovement::SetParts(engine::GameObject& model, engine::Rigidbody2D& body,
                                 engine::Animator* animator) {
    model_ = model;
    rb2d_ = body;
    animator_.Reset(animator);
}

void HeroCloneMovement::Initialize(HeroMovementController& targetMovementController,
                                   std::shared_ptr<const DestructionFatalityConfigSo> config) {
    if (initialized_) {
        return;
    }
    targetMovementController_ = targetMovementController;
    // Without a config the default one from the field stays, so the reads below and in Update have
    // an object to work on.
    if (config != nullptr) {
        destructionFatalityConfig_ = std::move(config);
    }
    playerOffset_ = destructionFatalityConfig_->PlayerOffsetDistance();
    const engine::Vector2 hero = targetMovementController.GetTransform().Position().XY();
    // The offset is taken on both axes: with 0.5 and the hero at (2, 3) the clone starts at (1.5,
    // 2.5), about 0.71 away. That is outside the stopping distance, so it walks a little at first.
    const engine::Vector2 start{hero.x - playerOffset_, hero.y - playerOffset_};
    if (engine::Rigidbody2D* const body = rb2d_.Get()) {
        body->SetPosition(start);
    }
    // Body and transform get the same start, because Update measures the distance from the
    // transform while the body does the moving.
    GetTransform().SetPosition({start.x, start.y, 0.0f});
    initialized_ = true;
}

void HeroCloneMovement::Update() {
    const HeroMovementController* const target = targetMovementController_.Get();
    if (!initialized_ || target == nullptr) {
        return;
    }
    const engine::Vector2 d = target->GetTransform().Position().XY() - GetTransform().Position().XY();
    const float dist = d.Magnitude();
    // A gap of (3, 4) has length 5 and gives (0.6, 0.8), which at speed 10 becomes a velocity of
    // (6, 8). The squared minimum matters when the offset is very small: it keeps a gap near zero
    // from being divided by its own length.
    moveVector_ =
        dist <= playerOffset_ || d.SqrMagnitude() < MinSqrMagnitude ? engine::Vector2{0.0f, 0.0f} : d / dist;
    const bool walking = moveVector_.x != 0.0f || moveVector_.y != 0.0f;
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetBool(IsWalking, walking);
    }
    // A velocity is already per second: the frame time has no part in it.
    if (engine::Rigidbody2D* const body = rb2d_.Get()) {
        // Also set when the move vector is zero, since the body would otherwise keep its last
        // velocity and slide past the stopping distance.
        body->SetVelocity(moveVector_ * destructionFatalityConfig_->CloneMovementSpeed());
    }
    if (engine::GameObject* const model = model_.Get()) {
        // Only a step to the right gives the scale 1; standing still or walking straight up or
        // down gives -1.
        model->GetTransform().SetLocalScale({moveVector_.x > 0.0f ? 1.0f : -1.0f, 1.0f, 1.0f});
    }
}

} // namespace vexium
