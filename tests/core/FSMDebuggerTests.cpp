#include "core/fsm/FSMDebugger.h"
#include "core/fsm/FSMOwner.h"
#include "core/fsm/FSMState.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>

using namespace vexium;

namespace {

class IdleState : public FSMState {
public:
    explicit IdleState(bool& go) : go_(go) {}
    bool Update(std::optional<std::type_index>& next) override;

private:
    bool& go_;
};

class MoveState : public FSMState {};

bool IdleState::Update(std::optional<std::type_index>& next) {
    if (!go_) {
        return false;
    }
    next = typeid(MoveState);
    return true;
}

// A creature that builds its machine when created and starts it only when told to.
class Creature : public FSMOwner {
public:
    Creature() {
        fsm_.AddState<IdleState>(go);
        fsm_.AddState<MoveState>();
        fsm_.SetInitialState<IdleState>();
    }
    void StartMachine() {
        fsm_.WireUp(*this);
        fsm_.Start();
        started_ = true;
    }
    bool go = false;

protected:
    void Update() override {
        if (started_) {
            fsm_.Update();
        }
    }

private:
    bool started_ = false;
};

TEST(FSMDebugger, ShowsTheCurrentStateNameEveryFrameAndNothingBeforeTheMachineStarts) {
    engine::World world;
    engine::GameObject& body = world.CreateGameObject("creature");
    auto& creature = body.AddComponent<Creature>();
    engine::GameObject& label = world.CreateGameObject("label", &body.GetTransform());
    auto& text = label.AddComponent<engine::TextMesh>("stale");
    label.AddComponent<FSMDebugger>().SetFsmOwner(creature);

    world.Step(1.0 / 60.0);
    EXPECT_EQ(text.Text(), "");

    creature.StartMachine();
    world.Step(1.0 / 60.0);
    EXPECT_EQ(text.Text(), "IdleState");

    creature.go = true;
    world.Step(1.0 / 60.0);
    EXPECT_EQ(text.Text(), "MoveState");
}

TEST(FSMDebugger, KeepsItsLastTextOnceTheOwnerIsGoneAndDoesWithoutAText) {
    engine::World world;
    auto& creature = world.CreateGameObject("creature").AddComponent<Creature>();
    creature.StartMachine();
    engine::GameObject& label = world.CreateGameObject("label");
    auto& text = label.AddComponent<engine::TextMesh>();
    label.AddComponent<FSMDebugger>().SetFsmOwner(creature);
    world.CreateGameObject("no text").AddComponent<FSMDebugger>().SetFsmOwner(creature);
    world.Step(1.0 / 60.0);
    ASSERT_EQ(text.Text(), "IdleState");

    world.Destroy(creature.GetGameObject());
    world.StepFrames(2);
    EXPECT_EQ(text.Text(), "IdleState");
}

} // namespace
