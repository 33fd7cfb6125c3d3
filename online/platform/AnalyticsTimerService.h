#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/SingletonComponent.h"
#include "online/platform/AnalyticsTimerDataClass.h"

#include <cstdint>

namespace vexium {

// Lifetime play time across launches, counted in real time while the game is in the foreground. Each
// newly reached whole minute of lifetime play, up to minute 59, is reported once through
// OnMinutePassed, with the number of sessions so far, and the record is saved. A session starts when
// the tracker starts (the launch) and whenever the game comes back from the background; coming back
// after less than 5 whole minutes away continues the last session rather than counting a new one.
class AnalyticsTimerService : public SingletonComponent<AnalyticsTimerService> {
public:
    static constexpr int SecondsPerMinute = 60;
    static constexpr int MinSessionPauseMin = 5;
    static constexpr int MaxTrackingMinutes = 60;

    // The tracker in use has reported at least `minutes` whole minutes of lifetime play (false
    // without one).
    static bool HasPlentyOfTimePassed(int minutes);

    // Raised with the minute reached and the sessions counted.
    MulticastEvent<int, int> OnMinutePassed;

    const AnalyticsTimerDataClass& Data() const { return data_; }
    bool IsSessionActive() const { return isSessionActive_; }

protected:
    AnalyticsTimerService& GetCurrentInstance() override { return *this; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void StartSession();
    void EndSession();
    void ReportMinutes();
    void Load();
    void Save() const;

    AnalyticsTimerDataClass data_;
    double totalTime_ = 0.0;
    double prevTime_ = 0.0;
    std::int64_t lastSessionTime_ = 0;
    bool isSessionActive_ = false;
    bool isInitialized_ = false;
};

} // namespace vexium
