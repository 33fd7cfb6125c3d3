#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// A run has ended (published after the loot ledger and the lucky-train session are finished).
struct GameplaySessionFinishedEvent : IObserverEvent {};

} // namespace vexium
