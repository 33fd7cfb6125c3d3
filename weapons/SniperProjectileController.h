#pragma once

#include "weapons/ProjectileController.h"

namespace vexium {

// The Sniper's bullet: it passes through every enemy on its line, hitting each, and ends only on an
// obstacle, a level border or when it leaves the area tagged "ShootRange" (unless a power controls
// it).
class SniperProjectileController : public ProjectileController {
public:
    using ProjectileController::ProjectileController;

protected:
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerExit2D(engine::Collider2D& col) override;
};

} // namespace vexium
