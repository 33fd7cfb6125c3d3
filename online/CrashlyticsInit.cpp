/*
 * Passes data from two event sources on to the crash report log: the minute ticks of a timer
 * component found in the world, and the success event of the cloud sign-in. Start subscribes to
 * both and OnDestroy takes the same handlers off again, since the sign-in event belongs to the
 * game instance and not to this component.
 */
#include "online/CrashlyticsInit.h"

#include "engine/core/World.h"
#include "online/FirebaseAuthFlow.h"
#include "online/platform/AnalyticsTimerService.h"
#include "online/platform/CrashReportLog.h"

#include <string>

namespace vexium {

void CrashlyticsInit::Log(engine::World& world, std::string_view message) {
    CrashReportLog::Current().Log(world.Data(), message);
}

void CrashlyticsInit::Start() {
    if (AnalyticsTimerService* const timer = GetWorld().FindObjectOfType<AnalyticsTimerService>()) {
        timer->OnMinutePassed.AddListener(this, &CrashlyticsInit::OnMinutePassed);
        // Remembered so that OnDestroy unsubscribes from the timer used here instead of searching
        // the world again. When no timer was found, timer_ stays unset and the minute and session
        // keys are not written by this component.
        timer_ = *timer;
    }
    FirebaseAuthFlow::Current().successEvent.AddListener(this,
                                                         &CrashlyticsInit::FirebaseAuthService_OnSuccess);
}

void CrashlyticsInit::OnDestroy() {
    if (AnalyticsTimerService* const timer = timer_.Get()) {
        timer->OnMinutePassed.RemoveListener(this, &CrashlyticsInit::OnMinutePassed);
    }
    FirebaseAuthFlow::Current().successEvent.RemoveListener(this,
                                                            &CrashlyticsInit::FirebaseAuthService_OnSuccess);
}

void CrashlyticsInit::OnMinutePassed(int minute, int session) {
    CrashReportLog& report = CrashReportLog::Current();
    report.SetCustomKey(GetWorld().Data(), "minute", std::to_string(minute));
    report.SetCustomKey(GetWorld().Data(), "session", std::to_string(session));
}

void CrashlyticsInit::FirebaseAuthService_OnSuccess() {
    CrashReportLog::Current().SetUserId(GetWorld().Data(), FirebaseAuthFlow::FirebaseUserId().value_or(""));
}

} // namespace vexium
