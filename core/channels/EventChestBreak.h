#pragma once

#include "core/channels/HandlerEventChannel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace vexium {

// A chest broken by a hero projectile: the payload is the chest's scene object, which reads as
// absent once it is destroyed.
class EventChestBreak : public HandlerEventChannel<engine::Ref<engine::GameObject>> {
public:
    void RaisedEvent(engine::Ref<engine::GameObject> obj) { Raise(obj); }
};

} // namespace vexium
