#include "core/events/ListenerToken.h"
#include "core/scenes/SceneContainerSo.h"
#include "core/scenes/SceneSo.h"
#include "core/scenes/SceneType.h"
#include "core/scenes/ScenesControlService.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vexium;

namespace {

using Scene = std::shared_ptr<const SceneSo>;
using Entries = std::vector<SceneContainerSo::ScenesDictionary::KeyValuePair>;

// A component that follows the active game scene, as the HUD and the world texts do.
class SceneFollower : public engine::Component {
public:
    explicit SceneFollower(ScenesControlService& service) : service_(&service) {}
    std::vector<Scene> seen;

protected:
    void OnEnable() override {
        service_->ActiveSceneChangedEvent.AddListener(this, &SceneFollower::OnSceneChanged);
    }
    void OnDisable() override {
        if (service_) {
            service_->ActiveSceneChangedEvent.RemoveListener(this, &SceneFollower::OnSceneChanged);
        }
    }

private:
    void OnSceneChanged(Scene scene) { seen.push_back(std::move(scene)); }
    engine::Ref<ScenesControlService> service_;
};

class ScenesControlServiceTest : public ::testing::Test {
protected:
    ScenesControlServiceTest() {
        for (const char* name : {"Boot", "Menu", "Gameplay", "Loading", "Unloaded"}) {
            world_.Scenes().RegisterScene(name, [](engine::World&) {});
        }
        boot_ = world_.Scenes().LoadSceneAdditive("Boot");
        world_.Scenes().SetActiveScene(boot_);
        for (const char* name : {"Menu", "Gameplay", "Loading"}) {
            world_.Scenes().LoadSceneAdditiveAsync(name);
        }
        world_.Step(1.0 / 60.0);
        service_ = &world_.CreateGameObject("services").AddComponent<ScenesControlService>();
        follower_ = &world_.CreateGameObject("hud").AddComponent<SceneFollower>(*service_);
    }

    // Sets the container and starts the service.
    void Install(Entries entries) {
        service_->SetSceneContainer(
            std::make_shared<const SceneContainerSo>(SceneContainerSo::ScenesDictionary(std::move(entries))));
        service_->InitializeService();
    }
    void InstallGameScenes() {
        Install({{SceneType::Startup, boot}, {SceneType::Menu, menu}, {SceneType::Gameplay, gameplay}});
    }

    std::string EngineActiveScene() { return world_.Scenes().ActiveScene().name; }

    const Scene boot = std::make_shared<const SceneSo>(SceneType::Startup, "Boot");
    const Scene menu = std::make_shared<const SceneSo>(SceneType::Menu, "Menu");
    const Scene gameplay = std::make_shared<const SceneSo>(SceneType::Gameplay, "Gameplay");

    engine::World world_;
    engine::SceneHandle boot_ = 0;
    ScenesControlService* service_ = nullptr;
    SceneFollower* follower_ = nullptr;
};

TEST_F(ScenesControlServiceTest, SwitchingReportsTheNewGameSceneThroughTheEngineNotification) {
    InstallGameScenes();
    EXPECT_EQ(service_->ActiveScene(), nullptr);

    EXPECT_TRUE(service_->TryChangeActiveScene(SceneType::Gameplay));
    EXPECT_EQ(EngineActiveScene(), "Gameplay");
    EXPECT_EQ(service_->ActiveScene(), gameplay);

    EXPECT_TRUE(service_->TryChangeActiveScene(SceneType::Menu));
    EXPECT_EQ(EngineActiveScene(), "Menu");
    EXPECT_EQ(service_->ActiveScene(), menu);
    EXPECT_EQ(follower_->seen, (std::vector<Scene>{gameplay, menu}));
}

TEST_F(ScenesControlServiceTest, ARefusedSwitchReturnsFalseAndChangesNothing) {
    struct Case {
        std::string name;
        Entries entries;
        SceneType request;
    };
    const auto unloaded = std::make_shared<const SceneSo>(SceneType::Gameplay, "Unloaded");
    const auto unknown = std::make_shared<const SceneSo>(SceneType::Gameplay, "NoSuchScene");
    const std::vector<Case> cases{
        {"no entry for the kind", {{SceneType::Menu, menu}}, SceneType::Gameplay},
        {"None has no entry", {{SceneType::Menu, menu}, {SceneType::Gameplay, gameplay}}, SceneType::None},
        {"scene registered but not loaded", {{SceneType::Gameplay, unloaded}}, SceneType::Gameplay},
        {"scene the engine does not know", {{SceneType::Gameplay, unknown}}, SceneType::Gameplay},
        {"entry without a scene", {{SceneType::Gameplay, nullptr}}, SceneType::Gameplay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Install(c.entries);
        EXPECT_FALSE(service_->TryChangeActiveScene(c.request));
        EXPECT_EQ(EngineActiveScene(), "Boot");
        EXPECT_EQ(service_->ActiveScene(), nullptr);
        EXPECT_TRUE(follower_->seen.empty());
    }
}

TEST_F(ScenesControlServiceTest, NoContainerRefusesEverySwitch) {
    service_->InitializeService();
    EXPECT_FALSE(service_->TryChangeActiveScene(SceneType::Menu));
    world_.Scenes().SetActiveScene(world_.Scenes().FindScene("Menu").handle);
    EXPECT_EQ(service_->ActiveScene(), nullptr);
    EXPECT_TRUE(follower_->seen.empty());
}

TEST_F(ScenesControlServiceTest, SwitchingToTheSceneAlreadyActiveSucceedsWithoutAnEvent) {
    InstallGameScenes();
    ASSERT_TRUE(service_->TryChangeActiveScene(SceneType::Menu));
    follower_->seen.clear();

    EXPECT_TRUE(service_->TryChangeActiveScene(SceneType::Menu));
    EXPECT_TRUE(follower_->seen.empty());
    EXPECT_EQ(service_->ActiveScene(), menu);
}

TEST_F(ScenesControlServiceTest, AnEngineSwitchToASceneNoEntryNamesLeavesTheActiveSceneAsItWas) {
    InstallGameScenes();
    ASSERT_TRUE(service_->TryChangeActiveScene(SceneType::Gameplay));
    follower_->seen.clear();

    world_.Scenes().SetActiveScene(world_.Scenes().FindScene("Loading").handle);

    EXPECT_EQ(service_->ActiveScene(), gameplay);
    EXPECT_TRUE(follower_->seen.empty());

    // Changes made by anyone else are followed too.
    world_.Scenes().SetActiveScene(boot_);
    EXPECT_EQ(service_->ActiveScene(), boot);
    EXPECT_EQ(follower_->seen, std::vector<Scene>{boot});
}

TEST_F(ScenesControlServiceTest, TwoEntriesNamingOneSceneReportTheEarlierEntry) {
    const auto sharedMenu = std::make_shared<const SceneSo>(SceneType::Menu, "Gameplay");
    Install({{SceneType::Menu, sharedMenu}, {SceneType::Gameplay, gameplay}});

    EXPECT_TRUE(service_->TryChangeActiveScene(SceneType::Gameplay));

    EXPECT_EQ(service_->ActiveScene(), sharedMenu);
    EXPECT_EQ(follower_->seen, std::vector<Scene>{sharedMenu});
}

TEST_F(ScenesControlServiceTest, NothingIsReportedBeforeInitialisationOrAfterTheServiceIsDestroyed) {
    service_->SetSceneContainer(std::make_shared<const SceneContainerSo>(SceneContainerSo::ScenesDictionary(
        Entries{{SceneType::Menu, menu}, {SceneType::Gameplay, gameplay}})));
    // Not initialised yet: the switch itself works, but the service does not follow it.
    EXPECT_TRUE(service_->TryChangeActiveScene(SceneType::Menu));
    EXPECT_EQ(service_->ActiveScene(), nullptr);

    service_->InitializeService();
    ASSERT_TRUE(service_->TryChangeActiveScene(SceneType::Gameplay));
    EXPECT_EQ(follower_->seen, std::vector<Scene>{gameplay});

    world_.Destroy(service_->GetGameObject());
    world_.Step(1.0 / 60.0);
    // The engine's notification must no longer reach the destroyed service.
    EXPECT_TRUE(world_.Scenes().SetActiveScene(world_.Scenes().FindScene("Menu").handle));
    EXPECT_EQ(follower_->seen, std::vector<Scene>{gameplay});
}

TEST_F(ScenesControlServiceTest, ADestroyedListenerIsNotCalled) {
    InstallGameScenes();
    world_.Destroy(follower_->GetGameObject());
    world_.Step(1.0 / 60.0);
    follower_ = nullptr;

    EXPECT_TRUE(service_->TryChangeActiveScene(SceneType::Gameplay));
    EXPECT_EQ(service_->ActiveSceneChangedEvent.ListenerCount(), 0u);
}

} // namespace
