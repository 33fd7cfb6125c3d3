#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector.h"

namespace engine {

// Hands the primary touch (or the left mouse button) to the UI's pointer events, the way the
// engine's UI input module reads the pointer each frame.
class PointerUiBridge : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Pointer; }
    void EarlyUpdate(World& world) override;

private:
    bool wasPressed_ = false;
    Vector2 lastPosition_;
};

} // namespace engine
