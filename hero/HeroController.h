#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/CircleCollider2D.h"

namespace vexium {

// The root of the hero, created from its template at the start of every run and destroyed when the
// run is cleared. It holds the parts of the hero that the run lifecycle reaches: the holder of the
// weapons and the body collider.
class HeroController : public engine::Component {
public:
    // The parent of the hero's weapons; hidden while the hero is dead.
    engine::GameObject* ShooterObj() const { return shooterObj_.Get(); }
    engine::CircleCollider2D* HeroCircleCollider() const { return heroCircleCollider_.Get(); }

    // Template set-up.
    void SetShooterObj(engine::GameObject& shooter) { shooterObj_ = shooter; }
    void SetHeroCircleCollider(engine::CircleCollider2D& collider) { heroCircleCollider_ = collider; }

private:
    engine::Ref<engine::GameObject> shooterObj_;
    engine::Ref<engine::CircleCollider2D> heroCircleCollider_;
};

} // namespace vexium
