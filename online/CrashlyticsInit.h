#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string_view>

namespace engine {
class World;
}

namespace vexium {

class AnalyticsTimerService;

// Feeds the crash reports: the signed-in user (as a fingerprint) and, every play minute, the
// minute and session numbers as custom keys.
class CrashlyticsInit : public engine::Component {
public:
    // Writes the message as a line of the crash report log.
    static void Log(engine::World& world, std::string_view message);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMinutePassed(int minute, int session);
    void FirebaseAuthService_OnSuccess();

    engine::Ref<AnalyticsTimerService> timer_;
};

} // namespace vexium
