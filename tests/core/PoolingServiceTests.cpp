// The pooling service: clones made in advance and on demand, handed out last-in first-out, taken
// back, destroyed by template, and kept across scene changes.

#include "core/pooling/IPoolComponent.h"
#include "core/pooling/PoolingService.h"
#include "core/pooling/PoolingSettingsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

using namespace vexium;

namespace {

// A pooled thing that counts the enables and disables it sees.
class PooledThing : public engine::Component, public IPoolComponent {
public:
    const PoolTemplateRef& OriginalTemplate() const override { return original_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { original_ = std::move(original); }

    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }

private:
    PoolTemplateRef original_;
};

PoolTemplateRef ThingTemplate(const char* name = "Thing") {
    return std::make_shared<const PoolTemplate>(
        engine::Prefab(name, [](engine::GameObject& root) { root.AddComponent<PooledThing>(); }));
}

class PoolingServiceTest : public ::testing::Test {
protected:
    PoolingServiceTest() {
        settings_ = folder_.Path() / "GameCore" / "RuntimeSystems" / "Pooling";
        std::filesystem::create_directories(settings_);
        WriteSettings(R"({"poolsSettings": []})");
    }
    void WriteSettings(const std::string& json) { std::ofstream(settings_ / "PoolingSettings.json") << json; }
    void Start(const std::vector<PoolTemplateRef>& templates = {}) {
        engine::WorldSettings settings;
        settings.dataRoot = folder_.Path() / "data";
        settings.assetsRoot = folder_.Path();
        world_ = std::make_unique<engine::World>(settings);
        PoolingService::InitializePoolingService(*world_, templates);
    }
    engine::World& World() { return *world_; }
    engine::GameObject* PoolObject(const char* name) {
        engine::GameObject* const root = PoolingService::PoolsParent();
        engine::Transform* const found = root != nullptr ? root->GetTransform().Find(name) : nullptr;
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }

    test_support::TempFolder folder_{"vexium-pooling"};
    std::filesystem::path settings_;
    std::unique_ptr<engine::World> world_;
};

TEST_F(PoolingServiceTest, ATemplateNeverConfiguredGetsItsPoolObjectAndOneInactiveClone) {
    Start();
    const PoolTemplateRef thing = ThingTemplate();
    PooledThing* const clone = PoolingService::GetObject<PooledThing>(thing);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->GetGameObject().ActiveSelf()) << "handed out inactive: the caller activates it";
    engine::GameObject* const pool = PoolObject("Thing");
    ASSERT_NE(pool, nullptr) << "named like the template, under Pools";
    EXPECT_EQ(clone->GetTransform().Parent(), &pool->GetTransform());
    EXPECT_EQ(clone->OriginalTemplate(), thing);
    EXPECT_EQ(clone->enables, 1);
    EXPECT_EQ(clone->disables, 1) << "a new clone is deactivated at once";
}

TEST_F(PoolingServiceTest, ClonesComeBackLastInFirstOutAndAreReusedNotRemade) {
    Start();
    const PoolTemplateRef thing = ThingTemplate();
    PooledThing* const first = PoolingService::GetObject<PooledThing>(thing);
    PooledThing* const second = PoolingService::GetObject<PooledThing>(thing);
    ASSERT_NE(first, second) << "an empty pool makes a clone for each request";
    first->GetGameObject().SetActive(true);
    second->GetGameObject().SetActive(true);
    PoolingService::ReturnObject(*first);
    PoolingService::ReturnObject(*second);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(PoolingService::IdleCount(thing), 2u);

    const std::size_t objects = World().ObjectCount();
    EXPECT_EQ(PoolingService::GetObject<PooledThing>(thing), second);
    EXPECT_EQ(PoolingService::GetObject<PooledThing>(thing), first);
    EXPECT_EQ(World().ObjectCount(), objects) << "reused, not remade";
}

TEST_F(PoolingServiceTest, AParentGivenOnTheWayOutTakesTheCloneAndReturnTakesItBackKeepingItsPlace) {
    Start();
    const PoolTemplateRef thing = ThingTemplate();
    engine::GameObject& holder = World().CreateGameObject("Holder");
    holder.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    PooledThing* const clone = PoolingService::GetObject<PooledThing>(thing, holder.GetTransform(), false);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetTransform().Parent(), &holder.GetTransform());
    EXPECT_EQ(clone->GetTransform().Position(), engine::Vector3(5.0f, 0.0f, 0.0f));
    clone->GetTransform().SetPosition({7.0f, 1.0f, 0.0f});
    PoolingService::ReturnObject(*clone);
    EXPECT_EQ(clone->GetTransform().Parent(), &PoolObject("Thing")->GetTransform());
    EXPECT_EQ(clone->GetTransform().Position(), engine::Vector3(7.0f, 1.0f, 0.0f));
}

TEST_F(PoolingServiceTest, TheSettingsMakeClonesInAdvanceAndSkipWhatTheGameDoesNotHave) {
    WriteSettings(R"({"usePoolingService": true, "poolsSettings": [
        {"original": "Thing", "amount": 3}, {"original": "Ghost", "amount": 2}, {"original": "Empty", "amount": 0}]})");
    const PoolTemplateRef thing = ThingTemplate();
    const PoolTemplateRef empty = ThingTemplate("Empty");
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    Start({thing, empty});
    EXPECT_EQ(PoolingService::IdleCount(thing), 3u);
    EXPECT_NE(PoolObject("Empty"), nullptr) << "an amount of 0 still makes the pool's object";
    EXPECT_EQ(PoolingService::IdleCount(empty), 0u);
    EXPECT_EQ(PoolObject("Ghost"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Ghost"));
}

TEST_F(PoolingServiceTest, ATemplateWithoutAPoolComponentGetsNoPool) {
    Start();
    const PoolTemplateRef plain =
        std::make_shared<const PoolTemplate>(engine::Prefab("Plain", [](engine::GameObject&) {}));
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    PoolingService::AddPool(plain, 2);
    World().StepFrames(1);
    EXPECT_EQ(PoolObject("Plain"), nullptr);
    EXPECT_EQ(PoolingService::IdleCount(plain), 0u);
}

TEST_F(PoolingServiceTest, DestroyingAPoolTakesItsIdleClonesOnlyAndTheNextRequestMakesAFreshOne) {
    Start();
    const PoolTemplateRef thing = ThingTemplate();
    PoolingService::DestroyPool(thing); // no pool yet: nothing happens
    PoolingService::AddPool(thing, 2);
    PooledThing* const out = PoolingService::GetObject<PooledThing>(thing);
    const engine::Ref<PooledThing> idle = PoolingService::GetObject<PooledThing>(thing);
    PoolingService::ReturnObject(*idle.Get());
    PoolingService::DestroyPool(thing);
    World().StepFrames(1);
    EXPECT_FALSE(idle) << "the idle clone is destroyed";
    ASSERT_NE(out, nullptr);
    EXPECT_NE(PoolObject("Thing"), nullptr) << "the pool's object stays";
    PoolingService::ReturnObject(*out);
    EXPECT_EQ(PoolingService::IdleCount(thing), 1u) << "a clone that was out comes back to the emptied pool";
    PoolingService::GetObject<PooledThing>(thing);
    EXPECT_NE(PoolingService::GetObject<PooledThing>(thing), nullptr) << "a fresh clone";
}

TEST_F(PoolingServiceTest, PoolsAndClonesOutliveTheSceneTheyWereMadeIn) {
    engine::WorldSettings settings;
    settings.dataRoot = folder_.Path() / "data";
    settings.assetsRoot = folder_.Path();
    world_ = std::make_unique<engine::World>(settings);
    const PoolTemplateRef thing = ThingTemplate();
    engine::SceneManager& scenes = World().Scenes();
    scenes.RegisterScene("First", [&thing](engine::World& world) {
        PoolingService::InitializePoolingService(world, {});
        PoolingService::AddPool(thing, 1);
    });
    scenes.RegisterScene("Second", [](engine::World&) {});
    const engine::SceneHandle first = scenes.LoadSceneAdditive("First");
    scenes.SetActiveScene(first);
    ASSERT_EQ(PoolingService::IdleCount(thing), 1u);
    scenes.SetActiveScene(scenes.LoadSceneAdditive("Second"));
    scenes.UnloadScene(first);
    World().StepFrames(2);
    EXPECT_NE(PoolingService::PoolsParent(), nullptr);
    EXPECT_EQ(PoolingService::IdleCount(thing), 1u);
}

} // namespace
