#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"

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

TEST(AsyncCancellationTest, NoneIsNeverCancelled) {
    const CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    bool ran = false;
    const CancellationRegistration registration = none.Register([&ran] { ran = true; });
    EXPECT_FALSE(registration.IsRegistered());
    EXPECT_FALSE(ran);
}

TEST(AsyncCancellationTest, CancelRunsEachCallbackOnceInRegistrationOrder) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    Log log;
    const CancellationRegistration first = token.Register([&log] { log.push_back("first"); });
    const CancellationRegistration second = token.Register([&log] { log.push_back("second"); });
    EXPECT_TRUE(token.CanBeCanceled());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());

    source.Cancel();
    source.Cancel();
    EXPECT_EQ(log, (Log{"first", "second"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_FALSE(first.IsRegistered());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    const CancellationRegistration late = token.Register([&log] { log.push_back("late"); });
    EXPECT_EQ(log, (Log{"first", "second", "late"})) << "registering on a cancelled token runs at once";
}

TEST(AsyncCancellationTest, RemovedRegistrationsNeverRun) {
    CancellationTokenSource source;
    Log log;
    std::optional<CancellationRegistration> dropped(
        source.Token().Register([&log] { log.push_back("dropped"); }));
    CancellationRegistration unregistered =
        source.Token().Register([&log] { log.push_back("unregistered"); });
    std::optional<CancellationRegistration> later;
    std::optional<CancellationRegistration> ran(source.Token().Register([&log] { log.push_back("ran"); }));
    const CancellationRegistration remover = source.Token().Register([&log, &later, &ran] {
        log.push_back("remover");
        later.reset();
        ran.reset(); // already called: removing it must not disturb the rest
    });
    later.emplace(source.Token().Register([&log] { log.push_back("later"); }));
    CancellationRegistration moved = source.Token().Register([&log] { log.push_back("moved"); });
    const CancellationRegistration target = std::move(moved);

    dropped.reset();
    unregistered.Unregister();
    source.Cancel();
    EXPECT_EQ(log, (Log{"ran", "remover", "moved"}));
}

TEST(AsyncCancellationTest, EveryCallbackRunsAndTheFirstExceptionIsRethrown) {
    CancellationTokenSource source;
    Log log;
    const CancellationRegistration a = source.Token().Register([] { throw std::runtime_error("first"); });
    const CancellationRegistration b = source.Token().Register([] { throw std::runtime_error("second"); });
    const CancellationRegistration c = source.Token().Register([&log] { log.push_back("ran"); });
    try {
        source.Cancel();
        FAIL() << "nothing rethrown";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    EXPECT_EQ(log, (Log{"ran"}));
    EXPECT_TRUE(source.IsCancellationRequested());
}

struct DisposeCase {
    const char* name;
    bool cancelBeforeDispose;
};

class AsyncCancellationDisposeTest : public ::testing::TestWithParam<DisposeCase> {};

TEST_P(AsyncCancellationDisposeTest, DisposedSourceKeepsItsLastStateAndCannotCancel) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    bool ran = false;
    const CancellationRegistration registration = token.Register([&ran] { ran = true; });
    if (GetParam().cancelBeforeDispose) {
        source.Cancel();
    }
    source.Dispose();
    source.Cancel();

    EXPECT_TRUE(source.IsDisposed());
    EXPECT_EQ(token.IsCancellationRequested(), GetParam().cancelBeforeDispose);
    EXPECT_EQ(source.IsCancellationRequested(), GetParam().cancelBeforeDispose);
    EXPECT_EQ(ran, GetParam().cancelBeforeDispose);
    EXPECT_EQ(token.CanBeCanceled(), GetParam().cancelBeforeDispose);
}

INSTANTIATE_TEST_SUITE_P(States, AsyncCancellationDisposeTest,
                         ::testing::Values(DisposeCase{"Pending", false}, DisposeCase{"Cancelled", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(AsyncCancellationTest, TokensOutliveTheirSource) {
    CancellationToken cancelled;
    CancellationToken abandoned;
    {
        CancellationTokenSource a;
        CancellationTokenSource b;
        cancelled = a.Token();
        abandoned = b.Token();
        a.Cancel();
    }
    EXPECT_TRUE(cancelled.IsCancellationRequested());
    EXPECT_FALSE(abandoned.IsCancellationRequested());
    EXPECT_FALSE(abandoned.CanBeCanceled());
}

TEST(AsyncCancellationTest, MovingASourceKeepsItsTokensAndMoveAssignmentDisposesTheOldOne) {
    CancellationTokenSource original;
    const CancellationToken token = original.Token();
    CancellationTokenSource moved = std::move(original);
    EXPECT_FALSE(
        original.Token().CanBeCanceled()); // NOLINT(bugprone-use-after-move): moved-from hands out None
    moved.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());

    CancellationTokenSource replaced;
    const CancellationToken replacedToken = replaced.Token();
    replaced = CancellationTokenSource();
    EXPECT_FALSE(replacedToken.CanBeCanceled());
    replaced.Cancel();
    EXPECT_FALSE(replacedToken.IsCancellationRequested());
}

TEST(AsyncCancellationTest, CallbackMayDestroyTheSourceDuringCancel) {
    auto source = std::make_unique<CancellationTokenSource>();
    const CancellationToken token = source->Token();
    Log log;
    const CancellationRegistration destroyer = token.Register([&source, &log] {
        source.reset();
        log.push_back("destroyed");
    });
    const CancellationRegistration after = token.Register([&log] { log.push_back("after"); });
    source->Cancel();
    EXPECT_EQ(log, (Log{"destroyed", "after"}));
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST(AsyncLinkedCancellationTest, CancellingAParentCancelsTheChildButNotTheOtherWay) {
    CancellationTokenSource first;
    CancellationTokenSource second;
    CancellationTokenSource child =
        CancellationTokenSource::CreateLinkedTokenSource({first.Token(), second.Token()});
    CancellationTokenSource sibling = CancellationTokenSource::CreateLinkedTokenSource({first.Token()});
    Log log;
    const CancellationRegistration onChild = child.Token().Register([&log] { log.push_back("child"); });

    sibling.Cancel();
    EXPECT_TRUE(sibling.IsCancellationRequested());
    EXPECT_FALSE(first.IsCancellationRequested()) << "a child's cancellation reached its parent";
    EXPECT_FALSE(child.IsCancellationRequested());

    second.Cancel();
    EXPECT_TRUE(child.IsCancellationRequested()) << "any parent cancels the child";
    EXPECT_EQ(log, (Log{"child"}));
    EXPECT_FALSE(first.IsCancellationRequested());
}

TEST(AsyncLinkedCancellationTest, LinkingToACancelledParentCancelsAtOnce) {
    CancellationTokenSource parent;
    parent.Cancel();
    const CancellationTokenSource child =
        CancellationTokenSource::CreateLinkedTokenSource({CancellationToken::None(), parent.Token()});
    EXPECT_TRUE(child.IsCancellationRequested());
}

TEST(AsyncLinkedCancellationTest, ChainsCancelThroughEveryLevel) {
    CancellationTokenSource root;
    CancellationTokenSource middle = CancellationTokenSource::CreateLinkedTokenSource({root.Token()});
    const CancellationTokenSource leaf = CancellationTokenSource::CreateLinkedTokenSource({middle.Token()});
    root.Cancel();
    EXPECT_TRUE(leaf.IsCancellationRequested());
}

struct UnlinkCase {
    const char* name;
    bool destroy; // else Dispose
};

class AsyncUnlinkTest : public ::testing::TestWithParam<UnlinkCase> {};

TEST_P(AsyncUnlinkTest, ChildThatIsGoneNoLongerListensToItsParent) {
    CancellationTokenSource parent;
    std::optional<CancellationTokenSource> child(
        CancellationTokenSource::CreateLinkedTokenSource({parent.Token()}));
    const CancellationToken childToken = child->Token();
    bool ran = false;
    const CancellationRegistration registration = childToken.Register([&ran] { ran = true; });
    if (GetParam().destroy) {
        child.reset();
    } else {
        child->Dispose();
    }

    parent.Cancel();
    EXPECT_FALSE(childToken.IsCancellationRequested());
    EXPECT_FALSE(ran);
}

INSTANTIATE_TEST_SUITE_P(Ways, AsyncUnlinkTest,
                         ::testing::Values(UnlinkCase{"Destroyed", true}, UnlinkCase{"Disposed", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(AsyncLinkedCancellationTest, ReplacingALinkedSourceCancelsTheOldChainOnly) {
    // The per-component pattern: a field holding the current run's source, replaced on each start,
    // with the returned child also tied to the owner's lifetime.
    CancellationTokenSource ownerLifetime;
    std::optional<CancellationTokenSource> runField(std::in_place);
    const CancellationTokenSource oldChild =
        CancellationTokenSource::CreateLinkedTokenSource({runField->Token(), ownerLifetime.Token()});

    runField->Cancel();
    runField->Dispose();
    runField.emplace();
    const CancellationTokenSource newChild =
        CancellationTokenSource::CreateLinkedTokenSource({runField->Token(), ownerLifetime.Token()});
    EXPECT_TRUE(oldChild.IsCancellationRequested());
    EXPECT_FALSE(newChild.IsCancellationRequested());

    ownerLifetime.Cancel();
    EXPECT_TRUE(newChild.IsCancellationRequested());
}
