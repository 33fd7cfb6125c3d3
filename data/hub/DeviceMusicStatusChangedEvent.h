#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// The player switched the music setting of the device; the sound follows it (the music tracks are
// muted or unmuted where they are).
class DeviceMusicStatusChangedEvent : public IObserverEvent {};

} // namespace vexium
