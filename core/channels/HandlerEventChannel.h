#pragma once

#include "core/events/MulticastEvent.h"

namespace vexium {

// An event channel: a shared config asset that carries one event. Every holder of the same asset
// (one object, handed around as std::shared_ptr) talks over it; holders of two assets of the same
// channel type do not hear each other. Listeners add a handler of (sender, payload) to `event`
// and remove it again; raisers call the channel's raise operation, which invokes `event` with no
// sender, or invoke `event` themselves. The payload is copied into each handler call.
//
// A channel is an asset with an identity of its own, so it cannot be copied.
template <class Payload> class HandlerEventChannel {
public:
    // The sender: any object; every raise of the game passes none.
    using Sender = const void*;
    using EventType = MulticastEvent<Sender, Payload>;

    HandlerEventChannel() = default;
    HandlerEventChannel(const HandlerEventChannel&) = delete;
    HandlerEventChannel& operator=(const HandlerEventChannel&) = delete;
    virtual ~HandlerEventChannel() = default;

    EventType event;

protected:
    void Raise(const Payload& payload) { event.Invoke(nullptr, payload); }
};

} // namespace vexium
