/*
 * Accumulates foreground play time and announces each new minute. Awake loads the record, Start
 * opens the first session, Update adds the time since the previous frame, and pausing or
 * destroying closes the session. While a session runs, the live total is in totalTime_; data_
 * receives it when the session ends, and data_ is what gets saved.
 */
#include "online/platform/AnalyticsTimerService.h"

#include "engine/core/World.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"

#include <cmath>
#include <string>

namespace vexium {

bool AnalyticsTimerService::HasPlentyOfTimePassed(int minutes) {
    const AnalyticsTimerService* const timer = I();
    return timer != nullptr && timer->data_.lastReportedMinutes >= minutes;
}

void AnalyticsTimerService::Awake() {
    SingletonComponent::Awake();
    // Only the instance the singleton settled on touches the record; a duplicate would load and
    // later overwrite the same file.
    if (I() != this) {
        return;
    }
    Load();
}

void AnalyticsTimerService::Start() {
    if (I() != this) {
        return;
    }
    // Pause callbacks that arrive before this point are ignored, so they cannot open a session
    // ahead of Start.
    isInitialized_ = true;
    // The launch counts as coming to the foreground: its first session is counted.
    StartSession();
}

void AnalyticsTimerService::Update() {
    if (!isSessionActive_) {
        return;
    }
    const double now = GetWorld().Time().RealtimeSinceStartup();
    totalTime_ += now - prevTime_;
    prevTime_ = now;
    ReportMinutes();
}

void AnalyticsTimerService::OnApplicationPause(bool paused) {
    if (!isInitialized_) {
        return;
    }
    if (paused) {
        EndSession();
    } else {
        StartSession();
    }
}

void AnalyticsTimerService::OnDestroy() {
    if (I() != this || !isInitialized_) {
        return;
    }
    // Must come before Save: it copies the live total and the end time into data_.
    EndSession();
    Save();
}

void AnalyticsTimerService::StartSession() {
    if (isSessionActive_) {
        return;
    }
    engine::World& world = GetWorld();
    // Restarting the reference point here keeps the time spent in the background out of the total.
    prevTime_ = world.Time().RealtimeSinceStartup();
    totalTime_ = data_.totalTimeStorage;
    lastSessionTime_ = data_.lastSessionTimeStorage;
    const std::int64_t away = world.Clock().Now().Ticks() - lastSessionTime_;
    // The division drops the partial minute: 4 min 59 s away gives 4, which is not above 4, so the
    // last session continues; 5 min gives 5 and counts a new one. Before the first session the
    // stored time is 0, so the gap is huge and the launch counts.
    if (away / engine::DateTime::kTicksPerMinute > MinSessionPauseMin - 1) {
        ++data_.sessionsNum;
    }
    isSessionActive_ = true;
}

void AnalyticsTimerService::EndSession() {
    if (!isSessionActive_) {
        return;
    }
    data_.totalTimeStorage = totalTime_;
    data_.lastSessionTimeStorage = GetWorld().Clock().Now().Ticks();
    isSessionActive_ = false;
}

void AnalyticsTimerService::ReportMinutes() {
    const double minutes = std::floor(totalTime_ / SecondsPerMinute);
    // At 125 s the floor is 2, reported unless 2 was the last minute reported. The upper limit is
    // tested on the double, before the cast to int.
    if (minutes >= MaxTrackingMinutes || static_cast<int>(minutes) == data_.lastReportedMinutes) {
        return;
    }
    const int currentMinute = static_cast<int>(minutes);
    // Stored before the event, so a listener that asks HasPlentyOfTimePassed already gets the new
    // minute.
    data_.lastReportedMinutes = currentMinute;
    OnMinutePassed.Invoke(currentMinute, data_.sessionsNum);
    Save();
    engine::Log::Debug("<color=yellow>ReportMinutes</color> OnMinutePassed minutes = " +
                       std::to_string(currentMinute) + " sessionsNum = " + std::to_string(data_.sessionsNum));
}

void AnalyticsTimerService::Load() {
    const engine::DataFolder& folder = GetWorld().Data();
    engine::LoadResult<AnalyticsTimerDataClass> loaded =
        engine::LoadRecordFile<AnalyticsTimerDataClass>(folder, AnalyticsTimerDataClass::kFileName);
    if (loaded) {
        data_ = std::move(loaded).Value();
        return;
    }
    // No record yet, as on a first launch: data_ keeps its zero defaults.
    if (loaded.Error() == engine::LoadError::Missing) {
        return;
    }
    // A damaged record is only play time: it is dropped and counting starts afresh.
    engine::Log::Warning("AnalyticsTimerService: " + std::string(loaded.Message()));
    folder.Remove(AnalyticsTimerDataClass::kFileName);
    Save();
}

void AnalyticsTimerService::Save() const {
    engine::SaveRecordFile(GetWorld().Data(), AnalyticsTimerDataClass::kFileName, data_);
}

} // namespace vexium
