#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// The revive offer was taken: the hero comes back with full health.
struct HeroReviveEvent : IObserverEvent {};

} // namespace vexium
