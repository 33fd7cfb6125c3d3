#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/async/Task.h"

namespace vexium {

// The start-up of the platform's online services, run when the component starts: it waits for the
// internet check, then starts the remote settings, online when there is internet and with the
// built-in values when not. Ready tells the start-up that it has finished, online or offline.
//
// This build carries no platform services of its own to start: with internet it goes straight on to
// the remote settings.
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

private:
    engine::Task<void> StartUp();
};

} // namespace vexium
