#include "core/events/PubSubService.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;

namespace {

using Journal = std::vector<std::string>;

struct EnemyDiedEvent : IObserverEvent {
    int enemy = 0;
};
struct BossDiedEvent : EnemyDiedEvent {};
struct SessionFinishedEvent : IObserverEvent {};

// A listener object with a few operations that note their calls and can run a scripted action.
class Listener {
public:
    Listener(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    virtual ~Listener() = default;

    void OnDied(const EnemyDiedEvent& e) {
        journal_.push_back(name_ + ".died(" + std::to_string(e.enemy) + ")");
        Run();
    }
    void OnDiedAgain(const EnemyDiedEvent& e) {
        journal_.push_back(name_ + ".again(" + std::to_string(e.enemy) + ")");
    }
    void OnFinished() {
        journal_.push_back(name_ + ".finished");
        Run();
    }

    std::function<void()> action;

private:
    void Run() {
        if (action) {
            auto once = std::move(action);
            action = nullptr;
            once();
        }
    }

    Journal& journal_;
    std::string name_;
};

class Tagged {
public:
    virtual ~Tagged() = default;
    int tag = 0;
};
// A listener whose Listener part does not start at the object's address.
class TaggedListener : public Tagged, public Listener {
public:
    using Listener::Listener;
};

// A listener that is a scene object: it must never be called once destroyed.
class ListeningComponent : public engine::Component {
public:
    explicit ListeningComponent(Journal& journal) : journal_(journal) {}
    void OnDied(const EnemyDiedEvent&) { journal_.push_back("component.died"); }
    void OnFinished() { journal_.push_back("component.finished"); }

private:
    Journal& journal_;
};

Journal* freeJournal = nullptr;
void FreeOnDied(const EnemyDiedEvent&) {
    freeJournal->push_back("free.died");
}
void FreeOnFinished() {
    freeJournal->push_back("free.finished");
}

class PubSubServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        PubSubService::Clear();
        freeJournal = &journal_;
    }
    void TearDown() override {
        PubSubService::Clear();
        freeJournal = nullptr;
    }

    static void Publish(int enemy = 1) {
        EnemyDiedEvent e;
        e.enemy = enemy;
        PubSubService::Publish(e);
    }

    Journal journal_;
    Listener a_{journal_, "a"};
    Listener b_{journal_, "b"};
    Listener c_{journal_, "c"};
};

TEST_F(PubSubServiceTest, ReceivingListenersRunFirstThenParameterlessOnesEachInRegistrationOrder) {
    PubSubService::RegisterListener<EnemyDiedEvent>(&b_, &Listener::OnFinished);
    PubSubService::RegisterListener<EnemyDiedEvent>(&c_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnFinished);
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);

    Publish(5);

    EXPECT_EQ(journal_, (Journal{"c.died(5)", "a.died(5)", "b.finished", "a.finished"}));
}

TEST_F(PubSubServiceTest, EveryListenerSeesTheSameEventObject) {
    std::vector<const EnemyDiedEvent*> seen;
    const ListenerToken token;
    PubSubService::RegisterListener<EnemyDiedEvent>(token,
                                                    [&](const EnemyDiedEvent& e) { seen.push_back(&e); });
    PubSubService::RegisterListener<EnemyDiedEvent>(token,
                                                    [&](const EnemyDiedEvent& e) { seen.push_back(&e); });
    const EnemyDiedEvent e;

    PubSubService::Publish(e);

    EXPECT_EQ(seen, (std::vector<const EnemyDiedEvent*>{&e, &e}));
}

TEST_F(PubSubServiceTest, ListenerRegisteredTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    Publish();
    EXPECT_EQ(journal_, (Journal{"a.died(1)", "a.died(1)"}));

    journal_.clear();
    PubSubService::UnregisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    Publish();
    EXPECT_EQ(journal_, (Journal{"a.died(1)"}));
}

TEST_F(PubSubServiceTest, RemovalTakesTheLastRegisteredOccurrence) {
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&b_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);

    PubSubService::UnregisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    Publish();

    EXPECT_EQ(journal_, (Journal{"a.died(1)", "b.died(1)"}));
}

TEST_F(PubSubServiceTest, ListenerIdentityIsTheObjectAndTheOperation) {
    TaggedListener tagged(journal_, "t");
    struct Case {
        const char* name;
        std::function<void()> unregister;
        Journal remaining;
    };
    const std::vector<Case> cases = {
        {"same object and operation",
         [&] { PubSubService::UnregisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied); },
         {"a.again(1)", "b.died(1)", "t.died(1)"}},
        {"other object, same operation",
         [&] { PubSubService::UnregisterListener<EnemyDiedEvent>(&c_, &Listener::OnDied); },
         {"a.died(1)", "a.again(1)", "b.died(1)", "t.died(1)"}},
        {"same object, other operation",
         [&] { PubSubService::UnregisterListener<EnemyDiedEvent>(&b_, &Listener::OnDiedAgain); },
         {"a.died(1)", "a.again(1)", "b.died(1)", "t.died(1)"}},
        {"same object named through another of its classes",
         [&] {
             PubSubService::UnregisterListener<EnemyDiedEvent>(static_cast<Listener*>(&tagged),
                                                               &Listener::OnDied);
         },
         {"a.died(1)", "a.again(1)", "b.died(1)"}},
        {"a listener made beforehand",
         [&] {
             const PubSubService::ParametrizedAction<EnemyDiedEvent> made(&b_, &Listener::OnDied);
             PubSubService::UnregisterListener<EnemyDiedEvent>(made);
         },
         {"a.died(1)", "a.again(1)", "t.died(1)"}},
        {"same operation under the parameterless kind",
         [&] { PubSubService::UnregisterListener<EnemyDiedEvent>(&a_, &Listener::OnFinished); },
         {"a.died(1)", "a.again(1)", "b.died(1)", "t.died(1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PubSubService::Clear();
        PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
        PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDiedAgain);
        PubSubService::RegisterListener<EnemyDiedEvent>(&b_, &Listener::OnDied);
        PubSubService::RegisterListener<EnemyDiedEvent>(&tagged, &Listener::OnDied);

        c.unregister();
        journal_.clear();
        Publish();

        EXPECT_EQ(journal_, c.remaining);
    }
}

TEST_F(PubSubServiceTest, ActionsMadeSeparatelyFromTheSamePairAreEqual) {
    using Action = PubSubService::ParametrizedAction<EnemyDiedEvent>;
    EXPECT_EQ(Action(&a_, &Listener::OnDied), Action(&a_, &Listener::OnDied));
    EXPECT_FALSE(Action(&a_, &Listener::OnDied) == Action(&b_, &Listener::OnDied));
    EXPECT_FALSE(Action(&a_, &Listener::OnDied) == Action(&a_, &Listener::OnDiedAgain));
    EXPECT_EQ(Action(&FreeOnDied), Action(&FreeOnDied));
    const ListenerToken token;
    const ListenerToken copy = token;
    EXPECT_EQ(Action(token, [](const EnemyDiedEvent&) {}), Action(copy, [](const EnemyDiedEvent&) {}));
    EXPECT_FALSE(Action(token, [](const EnemyDiedEvent&) {}) ==
                 Action(ListenerToken(), [](const EnemyDiedEvent&) {}));
}

TEST_F(PubSubServiceTest, TokenListenersAreRemovedWithTheirToken) {
    const ListenerToken first;
    const ListenerToken second;
    PubSubService::RegisterListener<EnemyDiedEvent>(
        first, [this](const EnemyDiedEvent&) { journal_.push_back("first"); });
    PubSubService::RegisterListener<EnemyDiedEvent>(
        second, [this](const EnemyDiedEvent&) { journal_.push_back("second"); });
    PubSubService::RegisterListener<EnemyDiedEvent>(first, [this] { journal_.push_back("first.bare"); });

    PubSubService::UnregisterListener<EnemyDiedEvent>(
        PubSubService::ParametrizedAction<EnemyDiedEvent>(first, nullptr));
    Publish();
    EXPECT_EQ(journal_, (Journal{"second", "first.bare"}));

    journal_.clear();
    PubSubService::UnregisterListener<EnemyDiedEvent>(PubSubService::Action(first, nullptr));
    Publish();
    EXPECT_EQ(journal_, (Journal{"second"}));
}

TEST_F(PubSubServiceTest, FreeFunctionsAreListenersToo) {
    PubSubService::RegisterListener<EnemyDiedEvent>(&FreeOnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&FreeOnFinished);
    Publish();
    EXPECT_EQ(journal_, (Journal{"free.died", "free.finished"}));

    journal_.clear();
    PubSubService::UnregisterListener<EnemyDiedEvent>(&FreeOnDied);
    PubSubService::UnregisterListener<EnemyDiedEvent>(&FreeOnFinished);
    Publish();
    EXPECT_TRUE(journal_.empty());
}

TEST_F(PubSubServiceTest, ListenerWithoutAnOperationIsNotRegistered) {
    const ListenerToken token;
    PubSubService::RegisterListener<EnemyDiedEvent>(token, std::function<void(const EnemyDiedEvent&)>());
    PubSubService::RegisterListener<EnemyDiedEvent>(token, std::function<void()>());
    PubSubService::RegisterListener<EnemyDiedEvent>(static_cast<void (*)(const EnemyDiedEvent&)>(nullptr));

    EXPECT_EQ(PubSubService::ParametrizedListenerCount<EnemyDiedEvent>(), 0u);
    EXPECT_EQ(PubSubService::ParameterlessListenerCount<EnemyDiedEvent>(), 0u);
    EXPECT_NO_THROW(Publish());
}

TEST_F(PubSubServiceTest, MemberListenerNeedsItsObject) {
    Listener* const none = nullptr;
    EXPECT_THROW(PubSubService::RegisterListener<EnemyDiedEvent>(none, &Listener::OnDied),
                 std::invalid_argument);
    EXPECT_THROW(PubSubService::RegisterListener<EnemyDiedEvent>(none, &Listener::OnFinished),
                 std::invalid_argument);
    EXPECT_EQ(PubSubService::ParametrizedListenerCount<EnemyDiedEvent>(), 0u);
}

TEST_F(PubSubServiceTest, EntryExistsExactlyWhileAListenerIsRegistered) {
    EXPECT_EQ(PubSubService::ParametrizedListenerCount<EnemyDiedEvent>(), 0u);
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnFinished);
    EXPECT_EQ(PubSubService::ParametrizedListenerCount<EnemyDiedEvent>(), 1u);
    EXPECT_EQ(PubSubService::ParameterlessListenerCount<EnemyDiedEvent>(), 1u);

    PubSubService::UnregisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    EXPECT_EQ(PubSubService::ParametrizedListenerCount<EnemyDiedEvent>(), 0u);
    EXPECT_EQ(PubSubService::ParameterlessListenerCount<EnemyDiedEvent>(), 1u);

    PubSubService::RegisterListener<EnemyDiedEvent>(&b_, &Listener::OnDied);
    Publish();
    EXPECT_EQ(journal_, (Journal{"b.died(1)", "a.finished"}));
}

TEST_F(PubSubServiceTest, NothingHappensForUnknownListenersOrClasses) {
    Publish();                                                                           // nobody listens
    PubSubService::UnregisterListener<SessionFinishedEvent>(&a_, &Listener::OnFinished); // no entry
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    PubSubService::UnregisterListener<EnemyDiedEvent>(&b_, &Listener::OnDied); // not registered

    Publish();
    EXPECT_EQ(journal_, (Journal{"a.died(1)"}));
}

TEST_F(PubSubServiceTest, TopicIsTheClassTheCallerNames) {
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnFinished);
    PubSubService::RegisterListener<BossDiedEvent>(&b_, &Listener::OnFinished);
    BossDiedEvent boss;

    PubSubService::Publish<EnemyDiedEvent>(boss);
    EXPECT_EQ(journal_, (Journal{"a.finished"}));

    journal_.clear();
    PubSubService::Publish(boss);
    EXPECT_EQ(journal_, (Journal{"b.finished"}));
}

TEST_F(PubSubServiceTest, ListenerRemovingItselfIsFollowedByTheRestAndNotCalledAgain) {
    a_.action = [this] { PubSubService::UnregisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied); };
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&b_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&c_, &Listener::OnFinished);

    Publish(1);
    Publish(2);

    EXPECT_EQ(journal_, (Journal{"a.died(1)", "b.died(1)", "c.finished", "b.died(2)", "c.finished"}));
}

TEST_F(PubSubServiceTest, ChangesToTheReceivingListDuringAPublishWaitForTheNextOne) {
    // a removes b (still called this time) and adds c (first called next time).
    a_.action = [this] {
        PubSubService::UnregisterListener<EnemyDiedEvent>(&b_, &Listener::OnDied);
        PubSubService::RegisterListener<EnemyDiedEvent>(&c_, &Listener::OnDied);
    };
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&b_, &Listener::OnDied);

    Publish(1);
    Publish(2);

    EXPECT_EQ(journal_, (Journal{"a.died(1)", "b.died(1)", "a.died(2)", "c.died(2)"}));
}

TEST_F(PubSubServiceTest, ParameterlessListAddedToByAReceivingListenerIsCalledInTheSamePublish) {
    a_.action = [this] { PubSubService::RegisterListener<EnemyDiedEvent>(&c_, &Listener::OnFinished); };
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);

    Publish();

    EXPECT_EQ(journal_, (Journal{"a.died(1)", "c.finished"}));
}

TEST_F(PubSubServiceTest, ParameterlessListRemovedFromByAReceivingListenerIsAlreadyShorter) {
    a_.action = [this] { PubSubService::UnregisterListener<EnemyDiedEvent>(&b_, &Listener::OnFinished); };
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&b_, &Listener::OnFinished);
    PubSubService::RegisterListener<EnemyDiedEvent>(&c_, &Listener::OnFinished);

    Publish();

    EXPECT_EQ(journal_, (Journal{"a.died(1)", "c.finished"}));
}

TEST_F(PubSubServiceTest, ParameterlessListenerAddedByAParameterlessOneWaitsForTheNextPublish) {
    a_.action = [this] { PubSubService::RegisterListener<EnemyDiedEvent>(&b_, &Listener::OnFinished); };
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnFinished);

    Publish();
    EXPECT_EQ(journal_, (Journal{"a.finished"}));
    Publish();
    EXPECT_EQ(journal_, (Journal{"a.finished", "a.finished", "b.finished"}));
}

TEST_F(PubSubServiceTest, ListenerPublishingDuringAPublishIsServedAtOnce) {
    a_.action = [] { PubSubService::Publish(SessionFinishedEvent{}); };
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&b_, &Listener::OnDied);
    PubSubService::RegisterListener<SessionFinishedEvent>(&c_, &Listener::OnFinished);

    Publish();

    EXPECT_EQ(journal_, (Journal{"a.died(1)", "c.finished", "b.died(1)"}));
}

TEST_F(PubSubServiceTest, ThrowingListenerEndsThePublishAndReachesThePublisher) {
    a_.action = [] { throw std::runtime_error("listener failed"); };
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&b_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&c_, &Listener::OnFinished);

    EXPECT_THROW(Publish(), std::runtime_error);
    EXPECT_EQ(journal_, (Journal{"a.died(1)"}));

    // The bus itself is untouched.
    journal_.clear();
    Publish();
    EXPECT_EQ(journal_, (Journal{"a.died(1)", "b.died(1)", "c.finished"}));
}

TEST_F(PubSubServiceTest, ListenersOfADestroyedSceneObjectAreNeverCalledAndAreDropped) {
    engine::World world;
    auto& component = world.CreateGameObject("listener").AddComponent<ListeningComponent>(journal_);
    PubSubService::RegisterListener<EnemyDiedEvent>(&component, &ListeningComponent::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&component, &ListeningComponent::OnFinished);
    PubSubService::RegisterListener<EnemyDiedEvent>(
        ListenerToken(component), [this](const EnemyDiedEvent&) { journal_.push_back("token"); });
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    Publish();
    EXPECT_EQ(journal_, (Journal{"component.died", "token", "a.died(1)", "component.finished"}));

    world.Destroy(component.GetGameObject());
    world.Step(0.016);
    journal_.clear();
    Publish();

    EXPECT_EQ(journal_, (Journal{"a.died(1)"}));
    EXPECT_EQ(PubSubService::ParametrizedListenerCount<EnemyDiedEvent>(), 1u);
    EXPECT_EQ(PubSubService::ParameterlessListenerCount<EnemyDiedEvent>(), 0u);
}

TEST_F(PubSubServiceTest, SceneObjectDestroyedByAnEarlierListenerIsSkippedInThatPublish) {
    auto world = std::make_unique<engine::World>();
    auto& component = world->CreateGameObject("listener").AddComponent<ListeningComponent>(journal_);
    a_.action = [&world] { world.reset(); }; // tears every object down at once
    PubSubService::RegisterListener<EnemyDiedEvent>(&a_, &Listener::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&component, &ListeningComponent::OnDied);
    PubSubService::RegisterListener<EnemyDiedEvent>(&b_, &Listener::OnDied);

    Publish();

    EXPECT_EQ(journal_, (Journal{"a.died(1)", "b.died(1)"}));
}

} // namespace
