#pragma once

#include "core/channels/HandlerEventChannel.h"

#include <memory>

namespace vexium {

struct ShopCardSO;

// A stat card chosen in the card shop. Listened to by the card shop; nothing raises it.
class EventCardSelected : public HandlerEventChannel<std::shared_ptr<ShopCardSO>> {
public:
    void RaisedEvent(const std::shared_ptr<ShopCardSO>& value) { Raise(value); }
};

} // namespace vexium
