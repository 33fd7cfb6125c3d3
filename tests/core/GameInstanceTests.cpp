#include "core/events/IObserverEvent.h"
#include "core/events/PubSubService.h"
#include "core/services/GameInstance.h"
#include "core/services/InstantService.h"
#include "core/services/ServicesContainer.h"
#include "core/services/SingletonComponent.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vexium;

namespace {

class ScoreService : public InstantService {
public:
    void InitializeService() override {}
};

class Director : public SingletonComponent<Director> {
protected:
    Director& GetCurrentInstance() override { return *this; }
};

struct Ping : IObserverEvent {};

} // namespace

TEST(GameInstance, ANestedInstanceStartsEmptyAndTheOuterOneComesBackWhole) {
    engine::World world;
    ScoreService& outerService = world.CreateGameObject("score").AddComponent<ScoreService>();
    ServicesContainer::AddService(outerService);
    Director& outerDirector = world.CreateGameObject("director").AddComponent<Director>();
    int outerPings = 0;
    const ListenerToken token;
    PubSubService::RegisterListener<Ping>(token, [&outerPings] { ++outerPings; });
    {
        const GameInstance inner;
        EXPECT_EQ(&GameInstance::Current(), &inner);
        EXPECT_EQ(ServicesContainer::GetService<ScoreService>(), nullptr);
        EXPECT_EQ(Director::I(), nullptr);
        PubSubService::Publish(Ping{});
        EXPECT_EQ(outerPings, 0);
        // A second director in the inner instance takes its place there, not the outer one's.
        Director& innerDirector = world.CreateGameObject("director 2").AddComponent<Director>();
        EXPECT_EQ(Director::I(), &innerDirector);
    }
    EXPECT_EQ(ServicesContainer::GetService<ScoreService>(), &outerService);
    EXPECT_EQ(Director::I(), &outerDirector);
    PubSubService::Publish(Ping{});
    EXPECT_EQ(outerPings, 1);
}
