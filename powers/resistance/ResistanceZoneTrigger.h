#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {
class Collider2D;
} // namespace engine

namespace vexium {

// On the Resistance zone's trigger: tells whoever listens what enters the zone.
class ResistanceZoneTrigger : public engine::Component {
public:
    engine::Signal<engine::Collider2D&>& Entered() { return entered_; }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override { entered_.Emit(other); }

private:
    engine::Signal<engine::Collider2D&> entered_;
};

} // namespace vexium
