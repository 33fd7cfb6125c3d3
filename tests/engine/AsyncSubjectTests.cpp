#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {
using Log = std::vector<std::string>;
} // namespace

TEST(AsyncSubjectTest, OnNextCallsSubscribersInSubscriptionOrderUntilDisposed) {
    Subject subject;
    Log log;
    Subscription a = subject.Subscribe([&log] { log.push_back("a"); });
    std::optional<Subscription> b(subject.Subscribe([&log] { log.push_back("b"); }));
    EXPECT_EQ(subject.SubscriberCount(), 2u);

    subject.OnNext();
    subject.OnNext();
    EXPECT_EQ(log, (Log{"a", "b", "a", "b"}));

    a.Dispose();
    EXPECT_FALSE(a.IsActive());
    subject.OnNext();
    b.reset();
    subject.OnNext();
    EXPECT_EQ(log, (Log{"a", "b", "a", "b", "b"}));
    EXPECT_EQ(subject.SubscriberCount(), 0u);
}

TEST(AsyncSubjectTest, ReadOnlyViewCanSubscribe) {
    Subject subject;
    const Subject& view = subject;
    int calls = 0;
    const Subscription subscription = view.Subscribe([&calls] { ++calls; });
    subject.OnNext();
    EXPECT_EQ(calls, 1);
}

TEST(AsyncSubjectTest, MovedSubscriptionStaysSubscribedAndMoveAssignmentDisposesTheOld) {
    Subject subject;
    Log log;
    Subscription first = subject.Subscribe([&log] { log.push_back("first"); });
    Subscription kept = std::move(first);
    Subscription replaced = subject.Subscribe([&log] { log.push_back("replaced"); });
    replaced = subject.Subscribe([&log] { log.push_back("new"); });
    first.Dispose(); // a moved-from subscription owns nothing

    subject.OnNext();
    EXPECT_EQ(log, (Log{"first", "new"}));
    EXPECT_TRUE(kept.IsActive());
}

TEST(AsyncSubjectTest, DisposalDuringAnEmissionTakesEffectInThatEmission) {
    Subject subject;
    Log log;
    std::optional<Subscription> later;
    Subscription self;
    const Subscription killer = subject.Subscribe([&log, &later, &self] {
        log.push_back("killer");
        later.reset();
        self.Dispose();
    });
    self = subject.Subscribe([&log] { log.push_back("self"); });
    later.emplace(subject.Subscribe([&log] { log.push_back("later"); }));
    const Subscription last = subject.Subscribe([&log] { log.push_back("last"); });

    subject.OnNext();
    subject.OnNext();
    EXPECT_EQ(log, (Log{"killer", "last", "killer", "last"}));
}

TEST(AsyncSubjectTest, HandlerDisposingItselfMidCallIsSafe) {
    Subject subject;
    int calls = 0;
    Subscription self;
    self = subject.Subscribe([&self, &calls, text = std::string(64, 'x')] {
        self.Dispose();
        ++calls; // the handler's captures are still alive here
        EXPECT_EQ(text.size(), 64u);
    });
    subject.OnNext();
    subject.OnNext();
    EXPECT_EQ(calls, 1);
}

TEST(AsyncSubjectTest, SubscriptionAddedDuringAnEmissionWaitsForTheNextOne) {
    Subject subject;
    Log log;
    std::vector<Subscription> added;
    const Subscription adder = subject.Subscribe([&] {
        log.push_back("adder");
        if (added.empty()) {
            // Several, so the subscriber list has to grow while it is being walked.
            for (int i = 0; i < 8; ++i) {
                added.push_back(subject.Subscribe([&log, i] { log.push_back("added" + std::to_string(i)); }));
            }
        }
    });

    subject.OnNext();
    EXPECT_EQ(log, (Log{"adder"}));
    subject.OnNext();
    EXPECT_EQ(log.size(), 10u);
    EXPECT_EQ(log.back(), "added7");
}

TEST(AsyncSubjectTest, NestedEmissionSeesDisposalsOfTheOuterOne) {
    Subject subject;
    Log log;
    std::optional<Subscription> second;
    bool nested = false;
    const Subscription first = subject.Subscribe([&] {
        log.push_back("first");
        if (!nested) {
            nested = true;
            subject.OnNext();
            second.reset();
        }
    });
    second.emplace(subject.Subscribe([&log] { log.push_back("second"); }));

    subject.OnNext();
    EXPECT_EQ(log, (Log{"first", "first", "second"}));
    subject.OnNext();
    EXPECT_EQ(log, (Log{"first", "first", "second", "first"}));
}

TEST(AsyncSubjectTest, ThrowingHandlerReachesTheEmitterAndTheStreamStillWorks) {
    Subject subject;
    Log log;
    bool fail = true;
    const Subscription thrower = subject.Subscribe([&fail] {
        if (fail) {
            throw std::runtime_error("handler failed");
        }
    });
    std::optional<Subscription> after(subject.Subscribe([&log] { log.push_back("after"); }));

    EXPECT_THROW(subject.OnNext(), std::runtime_error);
    EXPECT_TRUE(log.empty()) << "the failed emission went on";
    fail = false;
    subject.OnNext();
    after.reset();
    subject.OnNext();
    EXPECT_EQ(log, (Log{"after"}));
}

TEST(AsyncSubjectTest, StreamMayBeDestroyedByItsOwnHandlerAndSubscriptionsOutliveIt) {
    auto subject = std::make_unique<Subject>();
    Log log;
    const Subscription destroyer = subject->Subscribe([&subject, &log] {
        subject.reset();
        log.push_back("destroyer");
    });
    Subscription after = subject->Subscribe([&log] { log.push_back("after"); });

    subject->OnNext();
    EXPECT_EQ(log, (Log{"destroyer", "after"}));
    EXPECT_FALSE(after.IsActive());
    after.Dispose();
}
