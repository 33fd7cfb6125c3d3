#include "core/events/ListenerToken.h"
#include "core/events/MulticastEvent.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;

namespace {

using Journal = std::vector<std::string>;

struct Hit {
    int amount = 0;
};

// A plain listener object with a few operations that note their calls and may run a scripted
// action once.
class Listener {
public:
    Listener(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void OnHit(Hit hit) {
        journal_.push_back(name_ + "(" + std::to_string(hit.amount) + ")");
        if (action) {
            auto once = std::move(action);
            action = nullptr;
            once();
        }
    }
    void OnHitByReference(const Hit& hit) {
        journal_.push_back(name_ + "&(" + std::to_string(hit.amount) + ")");
    }

    std::function<void()> action;

private:
    Journal& journal_;
    std::string name_;
};

// A listener that is a scene object: it must never be called once destroyed.
class ListeningComponent : public engine::Component {
public:
    explicit ListeningComponent(Journal& journal) : journal_(journal) {}
    void OnHit(Hit) { journal_.push_back("component"); }

private:
    Journal& journal_;
};

Journal* freeJournal = nullptr;
void FreeOnHit(Hit) {
    freeJournal->push_back("free");
}

class MulticastEventTest : public ::testing::Test {
protected:
    void SetUp() override { freeJournal = &journal_; }
    void TearDown() override { freeJournal = nullptr; }

    Journal RaiseAndTake(int amount = 1) {
        journal_.clear();
        event_.Invoke(Hit{amount});
        return journal_;
    }

    Journal journal_;
    MulticastEvent<Hit> event_;
    Listener a_{journal_, "a"};
    Listener b_{journal_, "b"};
};

TEST_F(MulticastEventTest, RaisingWithoutHandlersDoesNothing) {
    EXPECT_EQ(RaiseAndTake(), Journal{});
    EXPECT_EQ(event_.ListenerCount(), 0u);
}

TEST_F(MulticastEventTest, HandlersRunInTheOrderTheyWereAdded) {
    event_.AddListener(&b_, &Listener::OnHit);
    event_.AddListener(FreeOnHit);
    event_.AddListener(&a_, &Listener::OnHit);

    EXPECT_EQ(RaiseAndTake(7), (Journal{"b(7)", "free", "a(7)"}));
}

// Every form of handler follows the same add and remove rules.
TEST_F(MulticastEventTest, AHandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOneCall) {
    const ListenerToken token;
    struct Form {
        std::string name;
        std::function<void()> add;
        std::function<void()> remove;
        Journal once;
    };
    const std::vector<Form> forms{
        {"member",
         [&] { event_.AddListener(&a_, &Listener::OnHit); },
         [&] { event_.RemoveListener(&a_, &Listener::OnHit); },
         {"a(1)"}},
        {"member by reference",
         [&] { event_.AddListener(&a_, &Listener::OnHitByReference); },
         [&] { event_.RemoveListener(&a_, &Listener::OnHitByReference); },
         {"a&(1)"}},
        {"free function",
         [&] { event_.AddListener(FreeOnHit); },
         [&] { event_.RemoveListener(FreeOnHit); },
         {"free"}},
        {"token",
         [&] { event_.AddListener(token, [&](Hit) { journal_.push_back("token"); }); },
         [&] { event_.RemoveListener(token); },
         {"token"}},
        {"operators",
         [&] {
             event_ += {&b_, &Listener::OnHit};
         },
         [&] {
             event_ -= {&b_, &Listener::OnHit};
         },
         {"b(1)"}},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        event_ = MulticastEvent<Hit>();
        form.add();
        form.add();
        Journal twice = form.once;
        twice.insert(twice.end(), form.once.begin(), form.once.end());
        EXPECT_EQ(RaiseAndTake(), twice);
        form.remove();
        EXPECT_EQ(RaiseAndTake(), form.once);
        form.remove();
        EXPECT_EQ(RaiseAndTake(), Journal{});
        form.remove(); // one too many changes nothing
        EXPECT_EQ(RaiseAndTake(), Journal{});
    }
}

TEST_F(MulticastEventTest, RemovingTakesOutTheMostRecentEqualEntry) {
    event_.AddListener(&a_, &Listener::OnHit);
    event_.AddListener(&b_, &Listener::OnHit);
    event_.AddListener(&a_, &Listener::OnHit);

    event_.RemoveListener(&a_, &Listener::OnHit);

    EXPECT_EQ(RaiseAndTake(), (Journal{"a(1)", "b(1)"}));
}

TEST_F(MulticastEventTest, RemovingWhatWasNeverAddedChangesNothing) {
    event_.AddListener(&a_, &Listener::OnHit);
    event_.AddListener(&b_, &Listener::OnHit);

    event_.RemoveListener(&a_, &Listener::OnHitByReference); // same object, other operation
    event_.RemoveListener(FreeOnHit);
    event_.RemoveListener(ListenerToken());

    EXPECT_EQ(RaiseAndTake(), (Journal{"a(1)", "b(1)"}));
}

TEST_F(MulticastEventTest, HandlersWithoutAnOperationAreNotAdded) {
    event_.AddListener(static_cast<void (*)(Hit)>(nullptr));
    event_.AddListener(ListenerToken(), std::function<void(Hit)>());
    EXPECT_EQ(event_.ListenerCount(), 0u);
    EXPECT_EQ(RaiseAndTake(), Journal{});
    EXPECT_THROW(event_.AddListener(static_cast<Listener*>(nullptr), &Listener::OnHit),
                 std::invalid_argument);
}

TEST_F(MulticastEventTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Listener c(journal_, "c");
    event_.AddListener(&a_, &Listener::OnHit);
    event_.AddListener(&b_, &Listener::OnHit);
    // a removes b and itself and adds c: b still runs in this raise, c waits for the next one.
    a_.action = [&] {
        event_.RemoveListener(&b_, &Listener::OnHit);
        event_.RemoveListener(&a_, &Listener::OnHit);
        event_.AddListener(&c, &Listener::OnHit);
    };

    EXPECT_EQ(RaiseAndTake(1), (Journal{"a(1)", "b(1)"}));
    EXPECT_EQ(RaiseAndTake(2), (Journal{"c(2)"}));
}

TEST_F(MulticastEventTest, AHandlerMayRaiseTheSameEventAgain) {
    event_.AddListener(&a_, &Listener::OnHit);
    event_.AddListener(&b_, &Listener::OnHit);
    a_.action = [&] { event_.Invoke(Hit{2}); };

    EXPECT_EQ(RaiseAndTake(1), (Journal{"a(1)", "a(2)", "b(2)", "b(1)"}));
}

TEST_F(MulticastEventTest, AssigningAnEventCopiesItsHandlers) {
    event_.AddListener(&a_, &Listener::OnHit);
    MulticastEvent<Hit> copy;
    copy = event_;
    event_.AddListener(&b_, &Listener::OnHit);

    journal_.clear();
    copy.Invoke(Hit{3});
    EXPECT_EQ(journal_, (Journal{"a(3)"}));
    EXPECT_EQ(RaiseAndTake(4), (Journal{"a(4)", "b(4)"}));
}

TEST_F(MulticastEventTest, ADestroyedComponentIsNeverCalledAndIsDropped) {
    engine::World world;
    auto& doomed = world.CreateGameObject("doomed").AddComponent<ListeningComponent>(journal_);
    auto& kept = world.CreateGameObject("kept").AddComponent<ListeningComponent>(journal_);
    const ListenerToken doomedToken(doomed);
    event_.AddListener(&doomed, &ListeningComponent::OnHit);
    event_.AddListener(doomedToken, [&](Hit) { journal_.push_back("doomed token"); });
    event_.AddListener(&kept, &ListeningComponent::OnHit);
    EXPECT_EQ(event_.ListenerCount(), 3u);

    world.Destroy(doomed.GetGameObject());
    world.Step(1.0 / 60.0);

    EXPECT_EQ(event_.ListenerCount(), 1u);
    EXPECT_EQ(RaiseAndTake(), (Journal{"component"}));
}

TEST_F(MulticastEventTest, ADeadHandlerDoesNotHideTheLiveOnesFromRemoval) {
    engine::World world;
    auto& doomed = world.CreateGameObject("doomed").AddComponent<ListeningComponent>(journal_);
    event_.AddListener(&a_, &Listener::OnHit);
    event_.AddListener(&doomed, &ListeningComponent::OnHit);
    world.Destroy(doomed.GetGameObject());
    world.Step(1.0 / 60.0);

    event_.AddListener(&b_, &Listener::OnHit);
    event_.RemoveListener(&a_, &Listener::OnHit);

    EXPECT_EQ(RaiseAndTake(), (Journal{"b(1)"}));
}

} // namespace
