#include "core/values/IntValue.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// Connects to all three events of a value and writes what they report, in order.
class EventLog {
public:
    explicit EventLog(IntValue& value)
        : changed_(value.ChangedEvent().Connect([this](const IntValueChangedEvent& e) {
              lines.push_back("changed " + e.ToString() + " max " + std::to_string(e.MaxValue()));
          })),
          depleted_(value.DepletedEvent().Connect(
              [this](IntValue& v) { lines.push_back("depleted at " + v.ToString()); })),
          filled_(value.FilledEvent().Connect(
              [this](IntValue& v) { lines.push_back("filled at " + v.ToString()); })) {}

    std::vector<std::string> lines;

private:
    engine::Connection changed_;
    engine::Connection depleted_;
    engine::Connection filled_;
};

struct SetCase {
    const char* name;
    int value, maxValue, minValue;
    bool isMaxClamped;
    int requested;
    int stored;
    std::vector<std::string> events;
};

TEST(IntValue, ClampedUpdateStoresAndReports) {
    const std::vector<SetCase> cases = {
        {"inside the range", 50, 100, 0, true, 30, 30, {"changed 50->30 max 100"}},
        {"below the minimum", 50, 100, 0, true, -5, 0, {"depleted at 0", "changed 50->0 max 100"}},
        {"exactly the minimum", 50, 100, 10, true, 10, 10, {"depleted at 10", "changed 50->10 max 100"}},
        {"above a clamped maximum", 50, 100, 0, true, 150, 100, {"filled at 100", "changed 50->100 max 100"}},
        {"above an unclamped maximum",
         50,
         100,
         0,
         false,
         150,
         150,
         {"filled at 150", "changed 50->150 max 100"}},
        {"exactly the maximum", 50, 100, 0, false, 100, 100, {"filled at 100", "changed 50->100 max 100"}},
        {"maximum given as 0 is the value", 5, 0, 0, true, 9, 5, {"filled at 5", "changed 5->5 max 5"}},
        {"the same value again", 50, 100, 0, true, 50, 50, {"changed 50->50 max 100"}},
        {"the largest int, unclamped",
         1,
         100,
         0,
         false,
         std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max(),
         {"filled at 2147483647", "changed 1->2147483647 max 100"}},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        IntValue value(c.value, c.maxValue, c.minValue, c.isMaxClamped);
        EventLog log(value);

        value.SetValue(c.requested);

        EXPECT_EQ(value.Value(), c.stored);
        EXPECT_EQ(log.lines, c.events);
    }
}

TEST(IntValue, MinimumAndMaximumBothZeroReportDepletedThenFilled) {
    IntValue value(5, 1, 0, true);
    value.SetMaxValue(0);
    EventLog log(value);

    value.SetValue(0);

    EXPECT_EQ(log.lines, (std::vector<std::string>{"depleted at 0", "filled at 0", "changed 5->0 max 0"}));
}

TEST(IntValue, ConstructorTakesTheValueAsMaximumWhenGivenZeroAndClampsNothing) {
    const IntValue health(1, 0, 0, false);
    EXPECT_EQ(health.Value(), 1);
    EXPECT_EQ(health.MaxValue(), 1);

    const IntValue overfull(150, 100, 0, true);
    EXPECT_EQ(overfull.Value(), 150);
    EXPECT_EQ(overfull.MaxValue(), 100);
    EXPECT_EQ(overfull.MinValue(), 0);
    EXPECT_TRUE(overfull.IsMaxClamped());
}

TEST(IntValue, ResetStoresEverythingAsGivenAndReportsOnlyTheChange) {
    IntValue value(1, 0, 0, false);
    EventLog log(value);

    value.Reset(0, 0, 0, true);
    EXPECT_EQ(value.Value(), 0);
    EXPECT_EQ(value.MaxValue(), 0); // 0 is kept, unlike in the constructor
    EXPECT_TRUE(value.IsMaxClamped());

    value.Reset(-20, 40, 5, false);
    EXPECT_EQ(value.Value(), -20); // not clamped
    EXPECT_EQ(value.MinValue(), 5);
    EXPECT_EQ(value.MaxValue(), 40);
    EXPECT_FALSE(value.IsMaxClamped());

    EXPECT_EQ(log.lines, (std::vector<std::string>{"changed 1->0 max 0", "changed 0->-20 max 40"}));
}

TEST(IntValue, LaterTestsReadWhatEarlierListenersLeft) {
    IntValue value(10, 100, 0, true);
    std::vector<std::string> lines;
    // Reaching the minimum lowers the maximum to it, which makes the value count as filled too.
    const engine::Connection depleted =
        value.DepletedEvent().Connect([](IntValue& v) { v.SetMaxValue(v.MinValue()); });
    const engine::Connection filled = value.FilledEvent().Connect([&](IntValue& v) {
        lines.push_back("filled");
        v.SetMaxValue(7);
    });
    const engine::Connection changed = value.ChangedEvent().Connect(
        [&](const IntValueChangedEvent& e) { lines.push_back("max " + std::to_string(e.MaxValue())); });

    value.SetValue(-1);

    EXPECT_EQ(lines, (std::vector<std::string>{"filled", "max 7"}));
}

TEST(IntValue, PlusAndMinusAreClampedUpdatesOfTheSameObject) {
    IntValue shield(30, 30, 0, true);
    EventLog log(shield);

    IntValue& afterHit = shield - 45;
    EXPECT_EQ(&afterHit, &shield);
    EXPECT_EQ(shield.Value(), 0);

    IntValue& afterHeal = shield + 50;
    EXPECT_EQ(&afterHeal, &shield);
    EXPECT_EQ(shield.Value(), 30);

    shield -= 10;
    shield += 4;
    EXPECT_EQ(shield.Value(), 24);

    EXPECT_EQ(log.lines, (std::vector<std::string>{"depleted at 0", "changed 30->0 max 30", "filled at 30",
                                                   "changed 0->30 max 30", "changed 30->20 max 30",
                                                   "changed 20->24 max 30"}));
}

TEST(IntValue, TextForms) {
    const IntValue value(-42, 10, -100, false);
    EXPECT_EQ(value.ToString(), "-42");
    EXPECT_EQ(IntValueChangedEvent(3, 5, 9).ToString(), "3->5");
}

TEST(IntValue, ListenerThatDisconnectsStopsHearing) {
    IntValue value(5, 10, 0, true);
    int heard = 0;
    engine::Connection connection =
        value.ChangedEvent().Connect([&](const IntValueChangedEvent&) { ++heard; });
    value.SetValue(6);
    connection.Disconnect();
    value.SetValue(7);
    EXPECT_EQ(heard, 1);
}

} // namespace
