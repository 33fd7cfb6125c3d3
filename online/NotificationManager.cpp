#include "online/NotificationManager.h"

#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/store/StoreDataController.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/platform/Log.h"
#include "online/platform/LocalNotificationScheduler.h"
#include "online/platform/RemoteSettingsProvider.h"

#include <charconv>
#include <string>

namespace vexium {

namespace {

constexpr double kFirstRebuildSeconds = 5.0;
constexpr int kReminderCount = 10;
constexpr int kPiggyNoticeAmount = 320;

struct NotificationText {
    std::string_view title;
    std::string_view body;
};

constexpr std::array<NotificationText, 8> kNotificationTexts = {{
    {"Your Energy is Full! \u26A1", "Your love needs you! Dive into action and be the hero!"},
    {"Free Chest Available Now! \U0001F381", "Hooray! Your free chest is ready! Claim it now!"},
    {"Monthly Login Reward! \U0001F381", "Don't forget to log in and claim your monthly reward!"},
    {"Daily Tasks! \U0001F4C5", "Don't forget to complete your tasks today!"},
    {"Special Offer! \U0001F381", "The special offer ends soon! Don't miss out!"},
    {"New Update! \U0001F973", "The new update is live! Update NOW and dive into an amazing new experience!"},
    {"Help is wanted!", "We miss you! Join us now!"},
    {"Piggy Bank! \U0001F437",
     "Your Piggy Bank offer will end soon! Don't miss out on collecting your rewards!"},
}};

// The day offsets of the ten reminders; the types come from ReminderTypes.
constexpr std::array<int, kReminderCount> kReminderDays = {1, 1, 2, 2, 3, 3, 7, 14, 21, 28};

// The next number of a dotted version, 0 when the part is missing or no number.
int NextVersionPart(std::string_view& rest) {
    const std::size_t dot = rest.find('.');
    const std::string_view part = rest.substr(0, dot);
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value;
}

} // namespace

std::vector<NotificationManager::NotificationTypes> NotificationManager::ReminderTypes(int accountLevel,
                                                                                       bool outdated) {
    const NotificationTypes first =
        accountLevel < 4 ? NotificationTypes::EnergyFull : NotificationTypes::MonthlyLogin;
    const NotificationTypes second =
        accountLevel < 3 ? NotificationTypes::FreeGachaAvailable : NotificationTypes::DailyWeeklyTasks;
    std::vector<NotificationTypes> types = {first,
                                            second,
                                            NotificationTypes::EnergyFull,
                                            first,
                                            second,
                                            NotificationTypes::EnergyFull,
                                            NotificationTypes::InactivityNotification,
                                            NotificationTypes::InactivityNotification,
                                            NotificationTypes::InactivityNotification,
                                            NotificationTypes::InactivityNotification};
    if (outdated) {
        types.insert(types.begin(), NotificationTypes::NewGameUpdate);
    }
    return types;
}

bool NotificationManager::IsVersionLower(std::string_view version, std::string_view than) {
    while (!version.empty() || !than.empty()) {
        const int a = NextVersionPart(version);
        const int b = NextVersionPart(than);
        if (a != b) {
            return a < b;
        }
    }
    return false;
}

void NotificationManager::Start() {
    if (I() != this) {
        return; // a second copy, going away
    }
    StartRoutine(InitializeScheduler());
    Invoke([this] { RescheduleNotifications(); }, kFirstRebuildSeconds);
}

engine::Routine NotificationManager::InitializeScheduler() {
    co_await engine::NextFrame();
    LocalNotificationScheduler::Current().Initialize();
}

engine::DateTime NotificationManager::LocalNow() const {
    return LocalNotificationScheduler::Current().LocalNow(GetWorld().Clock().Now());
}

void NotificationManager::RescheduleNotifications() {
    LocalNotificationScheduler& scheduler = LocalNotificationScheduler::Current();
    if (!scheduler.Initialized()) {
        return;
    }
    engine::World& world = GetWorld();
    const engine::DateTime utcNow = world.Clock().Now();
    const engine::DateTime localNow = LocalNow();
    scheduler.CancelAll();

    const PlayerExperienceService* const experience =
        ServicesContainer::GetService<PlayerExperienceService>();
    const int level = experience != nullptr ? experience->CurrentLevel() : 1;
    const bool outdated = IsVersionLower(world.System<engine::Device>().ApplicationVersion(),
                                         RemoteSettingsProvider::MinSupportedVersionNumber());
    const std::vector<NotificationTypes> types = ReminderTypes(level, outdated);

    const engine::DateTime energyTime = localNow.AddHours(2);
    CreateNotification(NotificationTypes::EnergyFull, energyTime.AddSeconds(-energyTime.Second()));

    if (const DataController* const hub = DataController::I();
        hub != nullptr && hub->Progress().PiggyBankCurrentAmount >= kPiggyNoticeAmount) {
        const double hours = engine::TotalHours(hub->Progress().PiggyBankRefreshTime - utcNow) - 1.0;
        CreateNotification(NotificationTypes::PiggyBank, localNow.AddHours(hours));
    }
    if (const StoreDataController* const store = StoreDataController::I();
        store != nullptr && store->Progress().SpecialOfferIsUnlocked &&
        !store->Progress().SpecialOfferIsBought) {
        const double hours = engine::TotalHours(store->Progress().SpecialOfferRefreshTime - utcNow) - 1.0;
        CreateNotification(NotificationTypes::SpecialOffer, localNow.AddHours(hours));
    }
    for (int i = 0; i < kReminderCount; ++i) {
        CreateNotification(types[static_cast<std::size_t>(i)],
                           GetDeliveryTime(kReminderDays[static_cast<std::size_t>(i)]));
    }
    engine::Log::Debug("Notifications: the schedule is rebuilt, " +
                       std::to_string(scheduler.Pending().size()) + " pending");
}

void NotificationManager::CreateNotification(NotificationTypes type, engine::DateTime deliveryTime) {
    const NotificationText& text = kNotificationTexts[static_cast<std::size_t>(type)];
    SetNotification(text.title, text.body, deliveryTime);
}

engine::DateTime NotificationManager::GetDeliveryTime(int day) {
    const int n = dayIncremental_++;
    const int hour = n % 2 == 0 ? hours_.Range(19, 20) : hours_.Range(7, 8);
    const engine::DateTime localNow = LocalNow();
    return localNow.AddDays(day).Date().AddHours(hour).AddMinutes(localNow.Minute());
}

void NotificationManager::SetNotification(std::string_view title, std::string_view body,
                                          engine::DateTime deliveryTime) {
    ScheduledNotification* const notification =
        LocalNotificationScheduler::Current().Schedule(std::string(title), std::string(body), deliveryTime);
    if (notification == nullptr) {
        return;
    }
    notification->rescheduleOnRestart = true;
}

} // namespace vexium
