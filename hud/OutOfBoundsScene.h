#pragma once

namespace engine {
class Camera;
class Transform;
class World;
} // namespace engine

namespace vexium {

class OutOfBounds;

// Puts the off-screen enemy arrows into the run's HUD: their own canvas in screen pixels under
// `hud`, drawn over the rest of it, watching through `camera`.
OutOfBounds& BuildOutOfBounds(engine::World& world, engine::Transform& hud, engine::Camera& camera);

} // namespace vexium
