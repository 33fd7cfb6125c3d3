// The local notifications of one rebuild: which, when, and in which hour band.

#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "engine/device/Device.h"
#include "flow/StartupTestSupport.h"
#include "online/platform/LocalNotificationScheduler.h"
#include "online/platform/RemoteSettingsProvider.h"

#include <gtest/gtest.h>

using namespace vexium;
using startup_test::GameSession;
using Type = NotificationManager::NotificationTypes;

namespace {

// A pending notification is told apart here by its title, so this table has to match the scheduled
// titles to the letter, emoji included. A changed title makes PendingTypes() fail and print it.
const std::map<std::string, Type>& TypeByTitle() {
    static const std::map<std::string, Type> titles = {
        {"Your Energy is Full! \u26A1", Type::EnergyFull},
        {"Free Chest Available Now! \U0001F381", Type::FreeGachaAvailable},
        {"Monthly Login Reward! \U0001F381", Type::MonthlyLogin},
        {"Daily Tasks! \U0001F4C5", Type::DailyWeeklyTasks},
        {"Special Offer! \U0001F381", Type::SpecialOffer},
        {"New Update! \U0001F973", Type::NewGameUpdate},
        {"Help is wanted!", Type::InactivityNotification},
        {"Piggy Bank! \U0001F437", Type::PiggyBank},
    };
    return titles;
}

// Turns the scheduler's pending list into types in the same order, so that a test can compare a
// whole schedule at once. Each entry must also be marked to survive a restart of the device or it
// fails here.
std::vector<Type> PendingTypes() {
    std::vector<Type> types;
    for (const ScheduledNotification& notification : LocalNotificationScheduler::Current().Pending()) {
        const auto found = TypeByTitle().find(notification.title);
        EXPECT_NE(found, TypeByTitle().end()) << notification.title;
        EXPECT_TRUE(notification.rescheduleOnRestart);
        // An unknown title has failed the check above already; EnergyFull merely fills its place,
        // so the list keeps its length and the end iterator isn't read.
        types.push_back(found != TypeByTitle().end() ? found->second : Type::EnergyFull);
    }
    return types;
}

// One player state and the schedule it must give. The name becomes part of the test's name, so it
// may hold just letters and digits.
struct ScheduleCase {
    const char* name;
    int level;
    int piggyAmount;
    bool offerUnlocked;
    bool offerBought;
    bool outdated;
    std::vector<Type> expected;
};

class NotificationScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

// Launched at 12:00 UTC on 5 March 2024, on a device at UTC.
TEST_P(NotificationScheduleTest, OneRebuildSchedulesItsSet) {
    const ScheduleCase& c = GetParam();
    save_test::TempFolder folder;
    GameSession session(folder.Path());
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    // With no offset the local hours equal UTC, so the delivery times below can be written
    // straight from the 12:00 launch.
    LocalNotificationScheduler::Current().localOffset = engine::TimeSpan(0);
    // Offline, the oldest supported version is the built-in one: the version the game started as.
    session.World().System<engine::Device>().SetApplicationVersion("1.4");
    ASSERT_TRUE(session.BootUntilStartupOver());
    // Taken after the boot, because the refresh times below are counted from it.
    const engine::DateTime now = session.World().Clock().Now();

    SaveExperienceDataClass experience;
    experience.CurrentLevel = c.level;
    // The states are written after the boot, through the services and controllers that the rebuild
    // is to read, and before RescheduleNotifications() is called.
    ASSERT_TRUE(
        ServicesContainer::GetService<PlayerExperienceService>()->TrySetExperienceProgress(experience));
    SaveDataClass main = DataController::I()->Progress();
    main.PiggyBankCurrentAmount = c.piggyAmount;
    main.PiggyBankRefreshTime = now.AddHours(10);
    DataController::I()->SetProgress(main);
    SaveShopDataClass shop = StoreDataController::I()->Progress();
    shop.SpecialOfferIsUnlocked = c.offerUnlocked;
    shop.SpecialOfferIsBought = c.offerBought;
    shop.SpecialOfferRefreshTime = now.AddHours(5);
    StoreDataController::I()->SetProgress(shop);
    ASSERT_EQ(DataController::I()->Progress().PiggyBankCurrentAmount, c.piggyAmount);
    // The version is lowered after the boot, so the supported version stays 1.4 while the device
    // now reports 1.3.9. Lowering it earlier would lower both.
    if (c.outdated) {
        ASSERT_EQ(RemoteSettingsProvider::MinSupportedVersionNumber(), "1.4");
        session.World().System<engine::Device>().SetApplicationVersion("1.3.9");
    }

    NotificationManager::I()->RescheduleNotifications();
    EXPECT_EQ(PendingTypes(), c.expected);
    const std::vector<ScheduledNotification>& pending = LocalNotificationScheduler::Current().Pending();
    ASSERT_FALSE(pending.empty());
    // The energy notice must be the first entry: 12:00 plus two hours is 14:00.
    EXPECT_EQ(pending.front().deliveryTime, engine::DateTime(2024, 3, 5, 14, 0, 0)) << "energy: two hours on";
    for (const ScheduledNotification& notification : pending) {
        // Finding the prefix at position 0 means the title starts with it. The refresh is ten
        // hours on, at 22:00, so the notice is due at 21:00; the offer's refresh at 17:00 gives
        // 16:00 in the same way. Whether these notices are present at all is settled by the list
        // compared above.
        if (notification.title.rfind("Piggy", 0) == 0) {
            EXPECT_EQ(notification.deliveryTime, engine::DateTime(2024, 3, 5, 21, 0, 0)) << "an hour before";
        }
        if (notification.title.rfind("Special", 0) == 0) {
            EXPECT_EQ(notification.deliveryTime, engine::DateTime(2024, 3, 5, 16, 0, 0)) << "an hour before";
        }
    }
}

const std::vector<Type> kLateReminders = {Type::InactivityNotification, Type::InactivityNotification,
                                          Type::InactivityNotification, Type::InactivityNotification};

// Builds an expected schedule: the immediate notices in front, then ten reminders. The first six
// are two rounds of first, second and EnergyFull; the last four are the inactivity notices. For
// Level2 this gives EnergyFull, then EnergyFull, FreeGachaAvailable, EnergyFull twice over, then
// four inactivity notices: eleven entries.
std::vector<Type> Schedule(std::vector<Type> front, Type first, Type second, bool outdated = false) {
    std::vector<Type> reminders = {first, second, Type::EnergyFull, first, second, Type::EnergyFull};
    reminders.insert(reminders.end(), kLateReminders.begin(), kLateReminders.end());
    if (outdated) {
        // The update notice takes the first place and moves the others back by one, so an outdated
        // game has three inactivity notices at the end instead of four, and still ten reminders.
        reminders.insert(reminders.begin(), Type::NewGameUpdate);
        reminders.pop_back(); // the last reminder falls off the ten days
    }
    front.insert(front.end(), reminders.begin(), reminders.end());
    return front;
}

// Neighbouring rows differ in one thing to pin down a border: levels 2, 3 and 4 change the two
// rotating reminders, an amount of 319 gives no piggy bank notice but 320 does, and an offer
// already bought is left out although it is unlocked.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotificationScheduleTest,
    ::testing::Values(ScheduleCase{"Level2", 2, 0, false, false, false,
                                   Schedule({Type::EnergyFull}, Type::EnergyFull, Type::FreeGachaAvailable)},
                      ScheduleCase{"Level3", 3, 0, false, false, false,
                                   Schedule({Type::EnergyFull}, Type::EnergyFull, Type::DailyWeeklyTasks)},
                      ScheduleCase{"Level4Piggy319", 4, 319, false, false, false,
                                   Schedule({Type::EnergyFull}, Type::MonthlyLogin, Type::DailyWeeklyTasks)},
                      ScheduleCase{"Level4Piggy320", 4, 320, false, false, false,
                                   Schedule({Type::EnergyFull, Type::PiggyBank}, Type::MonthlyLogin,
                                            Type::DailyWeeklyTasks)},
                      ScheduleCase{"OfferOpen", 4, 0, true, false, false,
                                   Schedule({Type::EnergyFull, Type::SpecialOffer}, Type::MonthlyLogin,
                                            Type::DailyWeeklyTasks)},
                      ScheduleCase{"OfferBought", 4, 0, true, true, false,
                                   Schedule({Type::EnergyFull}, Type::MonthlyLogin, Type::DailyWeeklyTasks)},
                      ScheduleCase{
                          "Outdated", 2, 0, false, false, true,
                          Schedule({Type::EnergyFull}, Type::EnergyFull, Type::FreeGachaAvailable, true)}),
    [](const ::testing::TestParamInfo<ScheduleCase>& param) { return std::string(param.param.name); });

TEST(NotificationSchedule, EveryRebuildStartsInTheEveningAndTakesTurnsOnTheReminderDays) {
    save_test::TempFolder folder;
    GameSession session(folder.Path());
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    LocalNotificationScheduler& scheduler = LocalNotificationScheduler::Current();
    scheduler.localOffset = std::chrono::duration_cast<engine::TimeSpan>(std::chrono::hours(3));
    // Before the boot the scheduler isn't ready; the start-up has to make it so before a rebuild
    // can schedule anything.
    EXPECT_FALSE(scheduler.Initialized());
    ASSERT_TRUE(session.BootUntilStartupOver());
    NotificationManager* const manager = NotificationManager::I();
    // The second pass shows that a rebuild replaces the first: if it merely added, 24
    // notifications would be pending instead of 12.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        SCOPED_TRACE(rebuild);
        manager->RescheduleNotifications();
        const std::vector<ScheduledNotification>& pending = scheduler.Pending();
        // The energy notice, the special offer of a new player's shop, then the ten reminders.
        ASSERT_EQ(pending.size(), 12u) << "exactly this rebuild's notifications are pending";
        // Days from today for each reminder. Even places fall in the evening and odd ones in the
        // morning, so on day 1 the second reminder is due before the first: the list isn't sorted
        // by time.
        const int days[] = {1, 1, 2, 2, 3, 3, 7, 14, 21, 28};
        // Local time is 15:00 on 5 March.
        const engine::DateTime localNow = session.World().Clock().Now().AddHours(3);
        for (int i = 0; i < 10; ++i) {
            // The 2 skips the energy notice and the special offer.
            const engine::DateTime when = pending[static_cast<std::size_t>(i) + 2].deliveryTime;
            const bool evening = i % 2 == 0;
            // The hour may be either of two, 19 or 20 in the evening and 7 or 8 in the morning, so
            // the test fixes the band and not the exact hour.
            EXPECT_GE(when.Hour(), evening ? 19 : 7) << i;
            EXPECT_LE(when.Hour(), evening ? 20 : 8) << i;
            EXPECT_EQ(when.Minute(), localNow.Minute());
            EXPECT_EQ(when.Second(), 0);
            // Whole dates are compared, which also covers the change of month: 28 days after 5
            // March is 2 April.
            EXPECT_EQ(when.Date(), localNow.AddDays(days[i]).Date()) << i;
        }
    }
}

TEST(NotificationSchedule, NothingIsCancelledOrScheduledBeforeTheSchedulerIsReady) {
    const vexium::GameInstance process;
    engine::World world;
    NotificationManager& manager =
        world.CreateGameObject("Notifications").AddComponent<NotificationManager>();
    // Put straight into the scheduler, past the manager. A cancelled list would be empty and a new
    // schedule would make it longer, so one entry with this title rules out both.
    LocalNotificationScheduler::Current().Schedule("earlier", "kept", engine::DateTime(2024, 1, 1));
    manager.RescheduleNotifications();
    ASSERT_EQ(LocalNotificationScheduler::Current().Pending().size(), 1u);
    EXPECT_EQ(LocalNotificationScheduler::Current().Pending().front().title, "earlier");
}

TEST(NotificationSchedule, DottedVersionsCompareByNumber) {
    // Compared as text, "1.10" would come before "1.2"; as numbers, 10 is greater than 2. The next
    // two lines cover versions of unequal length: an extra 1 makes a version higher, but an extra
    // 0 doesn't make it lower.
    EXPECT_TRUE(NotificationManager::IsVersionLower("1.2", "1.10"));
    EXPECT_TRUE(NotificationManager::IsVersionLower("1.0", "1.0.1"));
    EXPECT_FALSE(NotificationManager::IsVersionLower("1.0.0", "1.0"));
    EXPECT_FALSE(NotificationManager::IsVersionLower("2.0", "1.9.9"));
}

} // namespace
