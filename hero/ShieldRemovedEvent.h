#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// The hero's shield is used up.
struct ShieldRemovedEvent : IObserverEvent {};

} // namespace vexium
