#include "core/events/EventBossSpawned.h"
#include "core/events/EventCameraShift.h"
#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/events/GameplaySessionStartedEvent.h"
#include "core/events/HeroLowHPEvent.h"
#include "core/events/ListenerToken.h"
#include "core/events/PubSubService.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;

namespace {

class EventRecordTest : public ::testing::Test {
protected:
    void SetUp() override { PubSubService::Clear(); }
    void TearDown() override { PubSubService::Clear(); }
};

TEST_F(EventRecordTest, RecordsTravelOnTheBusUnderTheirOwnTopics) {
    std::vector<std::string> journal;
    const ListenerToken token;
    PubSubService::RegisterListener<GameplaySessionStartedEvent>(
        token, std::function<void()>([&] { journal.push_back("started"); }));
    PubSubService::RegisterListener<GameplaySessionFinishedEvent>(
        token, std::function<void()>([&] { journal.push_back("finished"); }));
    PubSubService::RegisterListener<HeroLowHPEvent>(
        token, std::function<void(const HeroLowHPEvent&)>([&](const HeroLowHPEvent& e) {
            journal.push_back(e.Activated() ? "low on" : "low off");
        }));

    PubSubService::Publish(GameplaySessionStartedEvent{});
    PubSubService::Publish(HeroLowHPEvent(true));
    PubSubService::Publish(HeroLowHPEvent(false));
    PubSubService::Publish(GameplaySessionFinishedEvent{});

    EXPECT_EQ(journal, (std::vector<std::string>{"started", "low on", "low off", "finished"}));
}

TEST_F(EventRecordTest, BossSpawnedReadsItsBossAsAbsentOnceItIsDestroyed) {
    engine::World world;
    engine::GameObject& boss = world.CreateGameObject("boss");
    const EventBossSpawned gone(boss, false, true);
    EXPECT_EQ(gone.Boss(), &boss);
    EXPECT_FALSE(gone.IsSpawned());
    EXPECT_TRUE(gone.BossTrigger());

    world.Destroy(boss);
    world.Step(1.0 / 60.0);

    EXPECT_EQ(gone.Boss(), nullptr);
}

} // namespace
