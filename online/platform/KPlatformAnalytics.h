#pragma once

#include "core/services/SingletonComponent.h"

namespace vexium {

// The start-up of the platform's product analytics and remote settings, run when the component
// starts. Ready tells the start-up that it has finished or was skipped for lack of internet.
//
// This build carries no platform services: without a network the start-up is skipped as the game
// does offline, and with one there is nothing to start, so Ready is set at once either way.
class KPlatformAnalytics : public SingletonComponent<KPlatformAnalytics> {
public:
    // The start-up's state in the current game instance.
    struct State {
        bool Ready = false;
    };
    static State& Current() { return GameInstance::Current().Part<State>(); }

protected:
    KPlatformAnalytics& GetCurrentInstance() override { return *this; }
    void Start() override;
};

} // namespace vexium
