#include "core/services/SingletonComponent.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;

namespace {

class TimeKeeper : public SingletonComponent<TimeKeeper> {
protected:
    TimeKeeper& GetCurrentInstance() override { return *this; }
};

// Overrides the creation hook, calling the base first, as the managers do.
class Director : public SingletonComponent<Director> {
public:
    explicit Director(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    Director& GetCurrentInstance() override { return *this; }
    void Awake() override {
        SingletonComponent::Awake();
        journal_.push_back(GetGameObject().Name() + (I() == this ? " in use" : " is a copy"));
    }

private:
    std::vector<std::string>& journal_;
};

class SingletonComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeKeeper::ResetInstance();
        Director::ResetInstance();
    }

    engine::World world_;
};

TEST_F(SingletonComponentTest, FirstInstanceStaysAndALaterCopyLosesItsWholeObject) {
    engine::GameObject& firstObject = world_.CreateGameObject("first");
    TimeKeeper& first = firstObject.AddComponent<TimeKeeper>();
    engine::GameObject& copyObject = world_.CreateGameObject("copy");
    copyObject.AddComponent<TimeKeeper>();
    const engine::Ref<engine::GameObject> copyRef(copyObject);

    EXPECT_EQ(TimeKeeper::I(), &first);
    EXPECT_TRUE(copyObject.IsDestroyPending());
    world_.Step(0.016);

    EXPECT_FALSE(copyRef);
    EXPECT_EQ(TimeKeeper::I(), &first);
}

TEST_F(SingletonComponentTest, NextInstanceTakesOverOnceTheOneInUseIsDestroyed) {
    TimeKeeper& first = world_.CreateGameObject("first").AddComponent<TimeKeeper>();
    ASSERT_EQ(TimeKeeper::I(), &first);

    world_.Destroy(first.GetGameObject());
    world_.Step(0.016);
    EXPECT_EQ(TimeKeeper::I(), nullptr);

    TimeKeeper& next = world_.CreateGameObject("next").AddComponent<TimeKeeper>();
    EXPECT_EQ(TimeKeeper::I(), &next);
    EXPECT_FALSE(next.GetGameObject().IsDestroyPending());
}

TEST_F(SingletonComponentTest, InstanceOfAWorldThatIsGoneReadsAsAbsent) {
    {
        engine::World other;
        other.CreateGameObject("keeper").AddComponent<TimeKeeper>();
        ASSERT_NE(TimeKeeper::I(), nullptr);
    }
    EXPECT_EQ(TimeKeeper::I(), nullptr);
}

TEST_F(SingletonComponentTest, ClaimsTheInstanceWhenItAwakesNotWhenItIsAdded) {
    engine::GameObject& sleeping = world_.CreateGameObject("sleeping");
    sleeping.SetActive(false);
    TimeKeeper& late = sleeping.AddComponent<TimeKeeper>();
    EXPECT_EQ(TimeKeeper::I(), nullptr);

    TimeKeeper& early = world_.CreateGameObject("early").AddComponent<TimeKeeper>();
    sleeping.SetActive(true);

    EXPECT_EQ(TimeKeeper::I(), &early);
    EXPECT_TRUE(late.GetGameObject().IsDestroyPending());
}

TEST_F(SingletonComponentTest, EachClassHasItsOwnInstance) {
    std::vector<std::string> journal;
    TimeKeeper& keeper = world_.CreateGameObject("keeper").AddComponent<TimeKeeper>();
    Director& director = world_.CreateGameObject("director").AddComponent<Director>(journal);

    EXPECT_EQ(TimeKeeper::I(), &keeper);
    EXPECT_EQ(Director::I(), &director);
}

TEST_F(SingletonComponentTest, SubclassCreationCodeStillRunsOnACopy) {
    std::vector<std::string> journal; // only Awake writes to it
    world_.CreateGameObject("first").AddComponent<Director>(journal);
    world_.CreateGameObject("second").AddComponent<Director>(journal);

    EXPECT_EQ(journal, (std::vector<std::string>{"first in use", "second is a copy"}));
}

} // namespace
