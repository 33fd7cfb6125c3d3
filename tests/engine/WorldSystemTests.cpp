#include "engine/app/StandardWorld.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes its name for every early update; the first one may bring in another system.
template <SystemOrder kOrder> class Journaling : public EngineSystem {
public:
    Journaling(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    SystemOrder Order() const override { return kOrder; }
    void EarlyUpdate(World& /*world*/) override {
        journal_.push_back(name_);
        if (onFirst) {
            auto first = std::move(onFirst);
            onFirst = nullptr;
            first();
        }
    }
    std::function<void()> onFirst;

private:
    Journal& journal_;
    std::string name_;
};

using Early = Journaling<SystemOrder::Devices>;
using Middle = Journaling<SystemOrder::Physics>;
using Late = Journaling<SystemOrder::Animation>;

} // namespace

TEST(WorldSystems, RunByTheirOrderAndOneAddedMidPhaseJoinsWhenThePhaseIsOver) {
    World world;
    Journal journal;
    Late& late = world.AddSystem<Late>(journal, "late");
    world.AddSystem<Middle>(journal, "middle");
    late.onFirst = [&] { world.AddSystem<Early>(journal, "early"); };
    world.Step(0.01);
    EXPECT_EQ(journal, (Journal{"middle", "late"})); // the newcomer waits for the next phase
    journal.clear();
    world.Step(0.01);
    EXPECT_EQ(journal, (Journal{"early", "middle", "late"}));
}

TEST(WorldSystems, AComponentBringsItsSystemAndTheStandardSetHasEachOnce) {
    World world;
    EXPECT_EQ(world.FindSystem<PhysicsSystem>(), nullptr);
    world.CreateGameObject("rock").AddComponent<CircleCollider2D>(0.5f);
    ASSERT_NE(world.FindSystem<PhysicsSystem>(), nullptr);
    EXPECT_EQ(world.System<PhysicsSystem>().ColliderCount(), 1);
    AddStandardSystems(world);
    EXPECT_EQ(world.System<PhysicsSystem>().ColliderCount(), 1); // the one already there is kept
}

#ifndef NDEBUG
TEST(WorldSystemsDeathTest, AskingAReadOnlyWorldForASystemItLacksStopsADebugBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World world;
    const World& readOnly = world;
    EXPECT_DEATH((void)readOnly.System<PhysicsSystem>().ColliderCount(), "does not have");
    world.AddSystem<PhysicsSystem>();
    EXPECT_EQ(readOnly.System<PhysicsSystem>().ColliderCount(), 0);
}
#endif
