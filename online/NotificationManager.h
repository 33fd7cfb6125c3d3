#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"

#include <array>
#include <string_view>
#include <vector>

namespace vexium {

// The schedule of local notifications: rebuilt 5 s after start and at every return to the menu,
// each rebuild cancelling what was pending and scheduling the energy, piggy bank, special offer and
// ten reminder notifications afresh.
class NotificationManager : public SingletonComponent<NotificationManager> {
public:
    enum class NotificationTypes {
        EnergyFull = 0,
        FreeGachaAvailable = 1,
        MonthlyLogin = 2,
        DailyWeeklyTasks = 3,
        SpecialOffer = 4,
        NewGameUpdate = 5,
        InactivityNotification = 6,
        PiggyBank = 7,
    };

    // Cancels every scheduled notification and schedules the current set again; does nothing while
    // the scheduler is not ready.
    void RescheduleNotifications();
    void CreateNotification(NotificationTypes type, engine::DateTime deliveryTime);
    // The local delivery time of a reminder `day` days from now, in the evening and morning bands
    // by turns.
    engine::DateTime GetDeliveryTime(int day);
    void SetNotification(std::string_view title, std::string_view body, engine::DateTime deliveryTime);

    // The reminder types of one rebuild for an account level, with the update notice in front when
    // the game is outdated.
    static std::vector<NotificationTypes> ReminderTypes(int accountLevel, bool outdated);
    // Whether a dotted version number is lower than another ("1.2" < "1.10").
    static bool IsVersionLower(std::string_view version, std::string_view than);

protected:
    NotificationManager& GetCurrentInstance() override { return *this; }
    void Start() override;

private:
    engine::Routine InitializeScheduler();
    engine::DateTime LocalNow() const;

    int dayIncremental_ = 0;
    // The delivery hours draw from a source of their own, so that rebuilding the schedule never
    // moves the world's seeded sequence that a run's enemies and drops follow.
    engine::Random hours_;
};

} // namespace vexium
