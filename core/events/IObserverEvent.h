#pragma once

namespace vexium {

// Marker of every event-bus record. The record's class is its topic.
struct IObserverEvent {};

} // namespace vexium
