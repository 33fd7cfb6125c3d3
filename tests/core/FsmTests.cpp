#include "core/fsm/FSMOwner.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;

namespace {

struct Journal {
    std::vector<std::string> lines;
    int goAfter = -1; // ticks the first state waits before it asks for the second
};

struct Health : engine::Component {
    int value = 10;
};
struct BaseThing : engine::Component {};
struct DerivedThing : BaseThing {};
struct Absent : engine::Component {};

class SecondState;

class FirstState : public FSMState {
public:
    explicit FirstState(Journal& j) : j_(j) {}
    void EnterState() override { j_.lines.push_back("enter first"); }
    void ExitState() override { j_.lines.push_back("exit first"); }
    bool Update(std::optional<std::type_index>& next) override;

private:
    Journal& j_;
    int ticks_ = 0;
};

class SecondState : public FSMState {
public:
    explicit SecondState(Journal& j) : j_(j) {}
    void EnterState() override {
        j_.lines.push_back("enter second, health " +
                           std::to_string(fsm->ThingProvider()->GetThing<Health>().value));
    }

private:
    Journal& j_;
};

bool FirstState::Update(std::optional<std::type_index>& next) {
    if (j_.goAfter >= 0 && ++ticks_ > j_.goAfter) {
        next = typeid(SecondState);
        return true;
    }
    return false;
}

class Owner : public FSMOwner {
public:
    explicit Owner(Journal& j) : j_(j) {}
    void Build() {
        fsm_.SetInitialState<FirstState>();
        fsm_.AddState<FirstState>(j_);
        fsm_.AddState<SecondState>(j_);
        fsm_.WireUp(*this);
    }

private:
    Journal& j_;
};

struct FsmFixture : ::testing::Test {
    Journal j;
    engine::World world;
    engine::GameObject& go = world.CreateGameObject("creature");
    Owner& owner = go.AddComponent<Owner>(j);
};

} // namespace

TEST_F(FsmFixture, NameIsNothingBeforeStartAndStateStaysWhileUpdateSaysSo) {
    go.AddComponent<Health>();
    owner.Build();
    EXPECT_FALSE(owner.GetFSM().CurrentStateName());
    owner.GetFSM().Start();
    EXPECT_EQ(owner.GetFSM().CurrentStateName(), "FirstState");
    for (int i = 0; i < 50; ++i) {
        owner.GetFSM().Update();
    }
    EXPECT_EQ(owner.GetFSM().CurrentStateName(), "FirstState");
}

TEST_F(FsmFixture, SwitchExitsEntersThenRaisesChangedWithBothStates) {
    go.AddComponent<Health>().value = 7;
    j.goAfter = 2;
    owner.Build();
    std::vector<std::string> changes;
    auto conn = owner.GetFSM().StatedChangedEvent.Connect([&](FSMState& from, FSMState& to) {
        changes.push_back(from.Name() + "->" + to.Name());
        j.lines.push_back("changed");
    });
    owner.GetFSM().Start();
    owner.GetFSM().Update();
    owner.GetFSM().Update();
    EXPECT_EQ(changes.size(), 0u);
    owner.GetFSM().Update();
    EXPECT_EQ(changes, (std::vector<std::string>{"FirstState->SecondState"}));
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"enter first", "exit first", "enter second, health 7", "changed"}));
}

TEST_F(FsmFixture, DuplicateStateAndMissingStateAreRefused) {
    owner.GetFSM().AddState<FirstState>(j);
    EXPECT_THROW(owner.GetFSM().AddState<FirstState>(j), std::invalid_argument);
    owner.GetFSM().SetInitialState<SecondState>();
    EXPECT_THROW(owner.GetFSM().Start(), std::out_of_range);
}

TEST_F(FsmFixture, ThingsAreFoundOnceCachedUnderTheDeclaredClassAndFirstCacheWins) {
    auto& health = go.AddComponent<Health>();
    IProvideThings& provider = owner;
    EXPECT_EQ(&provider.GetThing<Health>(), &health);
    // Found once: a second component added later does not replace the cached one.
    world.Destroy(health);
    EXPECT_EQ(&provider.GetThing<Health>(), &health);

    auto& derived = go.AddComponent<DerivedThing>();
    DerivedThing other;
    owner.CacheThing<BaseThing>(derived);
    owner.CacheThing<BaseThing>(other);
    EXPECT_EQ(&provider.GetThing<BaseThing>(), &derived);

    try {
        provider.GetThing<Absent>();
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot provide Absent");
    }
}
