#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// A run has started (published after the loot ledger, the lucky-train session and the droppable
// collector are started).
struct GameplaySessionStartedEvent : IObserverEvent {};

} // namespace vexium
