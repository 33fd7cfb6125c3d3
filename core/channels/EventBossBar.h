#pragma once

#include "core/channels/BossBarConfig.h"
#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// The boss's health for the boss bar: raised when a boss is set up and when it is hit, and with (0, 0)
// when a run starts.
class EventBossBar : public HandlerEventChannel<BossBarConfig> {
public:
    void RaiseEvent(const BossBarConfig& config) { Raise(config); }
};

} // namespace vexium
