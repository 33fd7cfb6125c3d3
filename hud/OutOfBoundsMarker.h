#pragma once

#include "core/events/MulticastEvent.h"
#include "engine/core/Component.h"

namespace vexium {

// One off-screen enemy arrow; it asks its pool to take it back through OnRelease.
class OutOfBoundsMarker : public engine::Component {
public:
    MulticastEvent<OutOfBoundsMarker&> OnRelease;

    void RaiseOnRelease() { OnRelease.Invoke(*this); }
};

} // namespace vexium
