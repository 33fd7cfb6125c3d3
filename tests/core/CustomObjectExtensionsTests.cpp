#include "core/utilities/CustomObjectExtensions.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;

namespace {

// Remembers where its object stood when it awoke.
class Marker : public engine::Component {
public:
    explicit Marker(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
    engine::Vector3 awakePosition;

protected:
    void Awake() override { awakePosition = GetTransform().Position(); }
    void OnDestroy() override {
        if (journal_ != nullptr) {
            journal_->push_back(GetGameObject().Name());
        }
    }

private:
    std::vector<std::string>* journal_;
};

class Unused : public engine::Component {};

const engine::Prefab kMarkerPrefab("marker", [](engine::GameObject& root) {
    root.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    root.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    root.AddComponent<Marker>();
});

class CustomObjectExtensionsTest : public ::testing::Test {
protected:
    CustomObjectExtensionsTest() {
        parent_.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        parent_.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    }

    engine::World world_;
    engine::GameObject& parent_ = world_.CreateGameObject("parent");
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(CustomObjectExtensionsTest, PlacementOfTheCopy) {
    struct Case {
        const char* name;
        bool inWorldSpace;
        bool usePosRotParams;
        engine::Vector3 worldPosition;
        float worldAngle;
    };
    const std::vector<Case> cases = {
        // The template's local placement under the parent: (1, 2) turned by 90 degrees, plus (10, 0).
        {"local to the parent", false, false, {8.0f, 1.0f, 0.0f}, 120.0f},
        {"template placement taken as world placement", true, false, {1.0f, 2.0f, 0.0f}, 30.0f},
        {"given placement", false, true, {-3.0f, 4.0f, 0.0f}, 45.0f},
        {"given placement wins over world space", true, true, {-3.0f, 4.0f, 0.0f}, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marker* const copy = CustomObjectExtensions::Instantiate<Marker>(
            world_, kMarkerPrefab, &parent_.GetTransform(), c.inWorldSpace, {-3.0f, 4.0f, 0.0f},
            engine::Quaternion::Euler(0, 0, 45.0f), c.usePosRotParams);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetTransform().Parent(), &parent_.GetTransform());
        ExpectNear(copy->GetTransform().Position(), c.worldPosition);
        ExpectNear(copy->awakePosition, c.worldPosition);
        EXPECT_NEAR(copy->GetTransform().EulerAngles().z, c.worldAngle, 1e-3f);
    }
}

TEST_F(CustomObjectExtensionsTest, SmartInstantiateKeepsTheTemplatesLocalPlacement) {
    engine::GameObject* const copy =
        CustomObjectExtensions::SmartInstantiate(world_, kMarkerPrefab, &parent_.GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "marker");
    ExpectNear(copy->GetTransform().LocalPosition(), {1.0f, 2.0f, 0.0f});
    ExpectNear(copy->GetTransform().Position(), {8.0f, 1.0f, 0.0f});
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);

    engine::GameObject* const loose =
        CustomObjectExtensions::SmartInstantiate(world_, kMarkerPrefab, nullptr);
    ASSERT_NE(loose, nullptr);
    ExpectNear(loose->GetTransform().Position(), {1.0f, 2.0f, 0.0f});
}

TEST_F(CustomObjectExtensionsTest, NoCopyWithoutATemplateOrWithoutTheComponentAskedFor) {
    const std::size_t before = world_.ObjectCount();

    EXPECT_EQ(CustomObjectExtensions::SmartInstantiate(world_, engine::Prefab(), &parent_.GetTransform()),
              nullptr);
    EXPECT_EQ(world_.ObjectCount(), before);

    EXPECT_EQ(CustomObjectExtensions::SmartInstantiate<Unused>(world_, kMarkerPrefab, nullptr), nullptr);
    world_.Step(0.016);
    EXPECT_EQ(world_.ObjectCount(), before);
}

TEST_F(CustomObjectExtensionsTest, ClearTransformChildrenDestroysEveryChildLastFirst) {
    std::vector<std::string> journal;
    for (const char* name : {"a", "b", "c"}) {
        world_.CreateGameObject(name, &parent_.GetTransform()).AddComponent<Marker>(&journal);
    }
    world_.CreateGameObject("grandchild", &parent_.GetTransform().GetChild(1));

    CustomObjectExtensions::ClearTransformChildren(parent_.GetTransform());
    EXPECT_EQ(parent_.GetTransform().ChildCount(), 3); // destruction waits for the end of the frame
    world_.Step(0.016);

    EXPECT_EQ(parent_.GetTransform().ChildCount(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(world_.Find("grandchild"), nullptr);
    EXPECT_FALSE(parent_.IsDestroyPending());
}

TEST_F(CustomObjectExtensionsTest, ClearTransformChildrenWithoutChildrenDoesNothing) {
    const std::size_t before = world_.ObjectCount();
    CustomObjectExtensions::ClearTransformChildren(parent_.GetTransform());
    world_.Step(0.016);
    EXPECT_EQ(world_.ObjectCount(), before);
}

TEST_F(CustomObjectExtensionsTest, SmartDestroyOfAnObjectOrAComponent) {
    engine::GameObject& holder = world_.CreateGameObject("holder");
    Marker& marker = holder.AddComponent<Marker>();
    const engine::Ref<Marker> markerRef(marker);
    const engine::Ref<engine::GameObject> holderRef(holder);

    CustomObjectExtensions::SmartDestroy(static_cast<engine::Component*>(&marker));
    world_.Step(0.016);
    EXPECT_FALSE(markerRef);
    EXPECT_TRUE(holderRef);

    CustomObjectExtensions::SmartDestroy(&holder);
    CustomObjectExtensions::SmartDestroy(static_cast<engine::GameObject*>(nullptr));
    CustomObjectExtensions::SmartDestroy(static_cast<engine::Component*>(nullptr));
    world_.Step(0.016);
    EXPECT_FALSE(holderRef);
}

TEST_F(CustomObjectExtensionsTest, ConvertObjectToTransform) {
    Marker& marker = parent_.AddComponent<Marker>();
    EXPECT_EQ(CustomObjectExtensions::ConvertObjectToTransform(&parent_), &parent_.GetTransform());
    EXPECT_EQ(CustomObjectExtensions::ConvertObjectToTransform(&marker), &parent_.GetTransform());
    EXPECT_EQ(CustomObjectExtensions::ConvertObjectToTransform(nullptr), nullptr);
    engine::Object other;
    EXPECT_EQ(CustomObjectExtensions::ConvertObjectToTransform(&other), nullptr);
}

} // namespace
